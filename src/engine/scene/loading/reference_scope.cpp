/*
 * Resolves the paths by which content names objects, components and members, and writes such paths
 * for a given target. A path starts at `self`, or at `top` with a leading '/', and FindObject
 * follows it step by step through Below. FindEntity and FindMember build on that and then choose a
 * component by class. PathTo goes the other way in the same notation. Text that cannot be resolved
 * is reported through the node that holds it.
 */
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine {
namespace {

// The object itself is left out, so a step never resolves to the object it starts from.
std::vector<SceneObject*> Descendants(SceneObject& object) {
    std::vector<SceneObject*> found;
    for (SceneObject* child : object.Children())
        child->Visit(Among::All, [&](SceneObject& each) { found.push_back(&each); });
    return found;
}

/// A child by name or as "@index", or else the one descendant of that name.
SceneObject& Below(SceneObject& object, std::string_view name, const Node& where) {
    // A direct child wins over deeper objects of the same name. "@2" is the child at index 2; text
    // after '@' that is no number becomes index -1.
    SceneObject* child =
        name.starts_with('@') ? object.Child(ParseInt(name.substr(1)).value_or(-1)) : object.FindChild(name);
    if (child)
        return *child;

    const std::vector<SceneObject*> descendants = Descendants(object);
    // Deeper down, a name counts only if it is unique. Two matches are an error, as picking one
    // would depend on the order of the tree.
    const auto matches = std::ranges::count(descendants, name, &SceneObject::name);
    if (matches == 1)
        return **std::ranges::find(descendants, name, &SceneObject::name);
    if (matches > 1)
        where.Fail(fmt::format("{} objects are named \"{}\"; give more of the path", matches, name));

    std::vector<std::string> known;
    for (const SceneObject* each : descendants)
        known.push_back(each->name);
    where.FailUnknown("object", name, known);
}

// Derived classes count too, so an n in a reference may differ from the n of a `Class#n` component
// key, which counts exact matches.
std::vector<Component*> ComponentsOfClass(const SceneObject& object, const ClassInfo& wanted) {
    std::vector<Component*> found;
    std::ranges::copy_if(object.Components(), std::back_inserter(found),
                         [&](Component* each) { return each->Class().IsA(wanted); });
    return found;
}

// Builds the path from the top down by recursion: a wheel in a car under the top gives
// "/car/wheel", and the car's third child, if it has no name, "/car/@2".
std::string PathFrom(const SceneObject& top, const SceneObject& object) {
    if (&object == &top)
        return "";
    // An object at the top level of a scene being loaded stands directly under the scene's top.
    const SceneObject& parent = object.Parent() ? *object.Parent() : top;
    // The name is used only if looking it up gives this very object, so the second of two equal
    // names is written by index. Characters that have a meaning in paths rule a name out as well.
    const bool nameServes = parent.FindChild(object.name) == &object && !object.name.empty() &&
                            object.name.find_first_of("/#@.") == std::string::npos;
    return PathFrom(top, parent) + '/' + (nameServes ? object.name : fmt::format("@{}", object.SiblingIndex()));
}

} // namespace

SceneObject& ReferenceScope::FindObject(std::string_view path, const Node& where) const {
    SceneObject* object = path.starts_with('/') ? top : self;
    if (!object)
        where.Fail("this file cannot refer to scene objects");

    // Empty pieces and "." stay in place. That covers the piece before a leading '/', the one
    // after the trailing '/' that FindMember passes, and an empty path, which means `self`.
    for (const std::string_view name : Split(path, '/')) {
        if (name == ".." && object == top)
            where.Fail(fmt::format("\"{}\" leads out of its file", path));
        // An object without a parent stands directly under the top while its scene is being
        // loaded.
        if (name == "..")
            object = object->Parent() ? object->Parent() : top;
        else if (!name.empty() && name != ".")
            object = &Below(*object, name, where);
    }
    return *object;
}

Entity* ReferenceScope::FindEntity(const Node& path, const ClassInfo& wanted) const {
    // "none" is the one way to write an empty reference. A path that finds nothing fails.
    if (path.Text() == "none")
        return nullptr;

    const std::vector<std::string_view> pieces = Split(path.Text(), '#');
    SceneObject& object = FindObject(pieces[0], path);
    if (object.Class().IsA(wanted))
        return &object;

    const std::vector<Component*> candidates = ComponentsOfClass(object, wanted);
    // A negative number or unreadable text turns into a huge size_t, which the range check below
    // rejects.
    const size_t index = pieces.size() > 1 ? ParseInt(pieces[1]).value_or(-1) : 0;
    if (index >= candidates.size())
        path.Fail(fmt::format("\"{}\" has no {}", path.Text(), wanted.name));
    return candidates[index];
}

ReferenceScope::Member ReferenceScope::FindMember(std::string_view text, const Node& where) const {
    // In "lid/Hinge#1.angle" the class starts at 4 and the dot is at 11, leaving "lid/", "Hinge#1"
    // and "angle". Searching for the dot from the class on skips those in a path such as "../".
    // Without a slash, npos + 1 gives 0.
    const size_t classStart = text.rfind('/') + 1;
    const size_t dot = text.find('.', classStart);
    if (dot == text.npos)
        where.Fail(fmt::format("expected Class.member or path/Class.member, found \"{}\"", text));

    const std::vector<std::string_view> pieces = Split(text.substr(classStart, dot - classStart), '#');
    const ClassInfo& wanted = ClassInfo::Require(pieces[0], where);
    SceneObject& object = FindObject(text.substr(0, classStart), where);
    if (pieces.size() > 1) {
        const std::vector<Component*> candidates = ComponentsOfClass(object, wanted);
        const std::optional<int> index = ParseInt(pieces[1]);
        if (!index || *index < 0 || *index >= std::ssize(candidates))
            where.Fail(fmt::format("\"{}\" has no {}#{}", object.name, wanted.name, pieces[1]));
        return {*candidates[*index], text.substr(dot + 1)};
    }
    if (object.Class().IsA(wanted))
        return {object, text.substr(dot + 1)};

    // Without a number the search goes on below the object and takes the first that has the class.
    // With a number only the object itself counts.
    const SceneObject* holder = object.Search(Among::All, [&](SceneObject& each) { return each.Get(wanted); });
    if (!holder)
        where.Fail(fmt::format("there is no {} on or below \"{}\"", wanted.name, object.name));
    return {*holder->Get(wanted), text.substr(dot + 1)};
}

std::string ReferenceScope::PathTo(const Entity* target, const ClassInfo& wanted) const {
    const auto* component = dynamic_cast<const Component*>(target);
    // What is not a component must be a scene object. A null target stays null through both casts
    // and is written as "none", like a target outside the top.
    const SceneObject* object = component ? &component->Object() : static_cast<const SceneObject*>(target);
    if (!object || !top || !top->Contains(*object))
        return "none";

    const std::string path = object == top ? "/" : PathFrom(*top, *object);
    // The number is left out where a lookup by class finds this component anyway.
    if (!component || object->Get(wanted) == component)
        return path;
    const std::vector<Component*> candidates = ComponentsOfClass(*object, wanted);
    return fmt::format("{}#{}", path, std::ranges::find(candidates, component) - candidates.begin());
}

} // namespace engine
