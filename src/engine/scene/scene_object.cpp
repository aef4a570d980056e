/*
 * Keeps the scene's tree and works out which of its objects are active. An object is made detached
 * and linked afterwards, and outside the tree it stays inactive. Creating, switching and
 * reparenting end in RefreshActivity, which sets the flags all the way down before it refreshes
 * the components concerned, so that hooks meet a finished state. Destroying is left to World,
 * whose list also holds the top-level objects.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/running/hooks.h"
#include "engine/scene/running/world.h"

#include <algorithm>

namespace engine {

SceneObject& SceneObject::CreateDetached(std::string name) {
    SceneObject& object = World::Current().Adopt(std::unique_ptr<SceneObject>(new SceneObject()));
    object.name = std::move(name);
    // The transform is attached here because Link already uses the pose.
    object.pose = &static_cast<Transform&>(object.Attach(std::make_unique<Transform>()));
    return object;
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = CreateDetached(std::move(name));
    object.Link(parent);
    RefreshActivity({&object});
    return object;
}

void SceneObject::SetActive(bool on) {
    if (std::exchange(switchedOn, on) != on)
        RefreshActivity({this});
}

void SceneObject::RefreshActivity(const std::vector<SceneObject*>& objects) {
    std::vector<Component*> changed;
    // At the top level there is no parent to ask, and being linked takes its place.
    for (SceneObject* object : objects)
        object->SpreadActivity(object->parent ? object->parent->active : object->linked, changed);
    for (Component* component : changed)
        component->Refresh();
}

void SceneObject::SpreadActivity(bool above, std::vector<Component*>& changed) {
    // Below an object whose state stays the same nothing can change, so the walk stops. A child
    // that is switched off is such a case when its parent comes on: it was inactive and remains
    // so.
    if (active == (above && switchedOn && !dying))
        return;

    active = !active;
    for (Component* component : components) {
        if (!active)
            component->StopTasks();
        changed.push_back(component);
    }
    for (SceneObject* child : children)
        child->SpreadActivity(active, changed);
}

void SceneObject::Destroy() {
    DestroyAfter(0);
}

void SceneObject::DestroyAfter(float seconds) {
    World::Current().DestroyAt(Clock::ScaledTime() + seconds, *this);
}

void SceneObject::DestroyNow() {
    World::Current().DestroyNow({this});
}

void SceneObject::KeepAcrossScenes() {
    // Set on the top-level object, since unloading a scene looks at the flag only there.
    Root().kept = true;
}

SceneObject& SceneObject::Root() {
    return Parent() ? Parent()->Root() : *this;
}

SceneObject* SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[index] : nullptr;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    // "a/b" looks for "a" here and then for "b" below it. Only the first child named "a" is tried,
    // even if another one has a "b".
    const auto child = std::ranges::find(children, path.substr(0, slash), &SceneObject::name);
    if (child == children.end())
        return nullptr;
    return slash == path.npos ? *child : (*child)->FindChild(path.substr(slash + 1));
}

bool SceneObject::Contains(const SceneObject& other) const {
    return &other == this || (other.parent && Contains(*other.parent));
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + '/' + name : name;
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    if (newParent == parent || IsDestroyed())
        return;
    if (newParent && (Contains(*newParent) || newParent->IsDestroyed()))
        return LogError("\"{}\" cannot become a child of \"{}\"", Path(), newParent->Path());

    // Read before the move, as Restore needs the place in the world that the object had under its
    // old parent.
    const Transform::WorldPose before = pose->InWorld();
    Unlink();
    Link(newParent);
    if (keep == Keep::World)
        pose->Restore(before);

    for (Component* component : components)
        component->OnReparented(keep);
    // Comes last, so the components have heard of the new parent before any is switched. Between
    // two active parents no flag changes and nothing is refreshed.
    RefreshActivity({this});
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return parent ? parent->children : World::Current().topLevel;
}

void SceneObject::Link(SceneObject* newParent) {
    parent = newParent;
    linked = true;
    Siblings().push_back(this);
    pose->Moved();
}

void SceneObject::Unlink() {
    if (!std::exchange(linked, false))
        return;
    std::vector<SceneObject*>& siblings = Siblings();
    // Searched from the back, where objects destroyed last first are found soonest. The base of a
    // reverse iterator lies one past its element: for the last of three, base is at 3 and the
    // erase takes index 2.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    parent = nullptr;
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = Siblings();
    // An object that is not in the list is not put in. The range is taken after the erase: of
    // three siblings two remain, so an index of 9 becomes 2, the last place.
    if (std::erase(siblings, this) > 0)
        siblings.insert(siblings.begin() + std::clamp<ptrdiff_t>(index, 0, std::ssize(siblings)), this);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->object = this;
    return *components.emplace_back(&World::Current().Adopt(std::move(component)));
}

Component& SceneObject::Add(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    added.OnAssembled();
    added.Refresh();
    return added;
}

Component* SceneObject::Get(const ClassInfo& wanted) const {
    const auto found = std::ranges::find_if(components, [&](Component* each) { return each->Class().IsA(wanted); });
    return found == components.end() ? nullptr : *found;
}

void SceneObject::Visit(Among among, const std::function<void(SceneObject&)>& visit) {
    Search(among, [&](SceneObject& object) {
        visit(object);
        return false;
    });
}

SceneObject* SceneObject::Search(Among among, const std::function<bool(SceneObject&)>& matches) {
    // An inactive object has no active ones below it, so its whole subtree can be left out.
    if (among == Among::Active && !active)
        return nullptr;
    if (matches(*this))
        return this;
    for (SceneObject* child : children)
        if (SceneObject* found = child->Search(among, matches))
            return found;
    return nullptr;
}

void SceneObject::Send(std::string_view message, const Argument& argument) {
    // Goes over a copy, since a handler may add or remove components. Removed ones can still be
    // asked whether they are destroyed, because World frees them only later.
    for (Component* receiver : std::vector(components))
        if (const Operation* handler = receiver->Class().FindOperation(message); handler && !receiver->IsDestroyed())
            Guarded(receiver, [&] { handler->Call(*receiver, argument); });
}

std::span<SceneObject* const> TopLevelObjects() {
    return World::Current().topLevel;
}

SceneObject* SearchScene(Among among, const std::function<bool(SceneObject&)>& matches) {
    for (SceneObject* top : TopLevelObjects())
        if (SceneObject* found = top->Search(among, matches))
            return found;
    return nullptr;
}

SceneObject* FindObject(std::string_view name) {
    return SearchScene(Among::Active, [&](const SceneObject& object) { return object.name == name; });
}

SceneObject* FindTagged(std::string_view tag) {
    return SearchScene(Among::Active, [&](const SceneObject& object) { return object.tag == tag; });
}

} // namespace engine
