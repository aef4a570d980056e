/*
 * Keeps the scene's panels in a stack with the top at index 0. Pushes end in PushPanel, which
 * reuses or instantiates a panel, covers the old top, places and shows the new one, and puts it in
 * front. Pop shows the second panel again, then hides the leaving one and drops it from the stack.
 * m_pooledWidgets lists stacked and hidden panels alike. Pushes and pops clear dead references
 * before they rely on either list.
 */
#include "foundation/widgets/stack/widget_manager.h"

#include "foundation/widgets/stack/compositie_widget.h"

#include <algorithm>

using namespace engine;

namespace Quorvel::Widget {
namespace {

Widget* FindById(const std::vector<Ref<Widget>>& panels, WidgetName id) {
    const auto found = std::ranges::find_if(panels, [=](Ref<Widget> panel) { return panel && panel->GetId() == id; });
    return found == panels.end() ? nullptr : found->Get();
}

/// A pooled panel can stand twice in the stack.
void EraseFirst(std::vector<Ref<Widget>>& panels, Ref<Widget> panel) {
    // With A, B, A in the stack, erasing A leaves B, A: the entry nearest the top goes and the
    // older one stays.
    if (const auto found = std::ranges::find(panels, panel); found != panels.end())
        panels.erase(found);
}

} // namespace

Widget* WidgetManager::Push(WidgetName id, bool isPlayHideTween, bool lastActive, bool lastInteractive, bool firstChild,
                            bool isPlayShowTween) {
    return PushPanel({id, isPlayHideTween, lastActive, lastInteractive, firstChild, isPlayShowTween});
}

Widget* WidgetManager::Push(WidgetName compositieId, WidgetName id, bool isPlayHideTween, bool lastActive,
                            bool lastInteractive, bool firstChild, bool isPlayShowTween) {
    return Push({id, isPlayHideTween, lastActive, lastInteractive, firstChild, isPlayShowTween, compositieId});
}

Widget* WidgetManager::Push(const WidgetPushData& data) {
    WidgetPushData request = data;
    // A row of its own makes the id a normal panel and compositieId is ignored; without one, the
    // composite is pushed in its place.
    if (data.compositieId != WidgetName::None && !GetWidgetData(data.id))
        request.id = data.compositieId;

    Widget* panel = PushPanel(request);
    // PushPanel also returns a composite that is already on top, so pushing another of its tabs
    // only switches the tab.
    if (auto* composite = dynamic_cast<CompositieWidget*>(panel); composite && request.id == data.compositieId)
        composite->ChangeToWidget(data.id, data.isPlayHideTween, data.isPlayShowTween);
    return panel;
}

Widget* WidgetManager::SetPushOver(WidgetName id, bool lastActive, bool lastInteractive, bool firstChild) {
    return Push(id, false, lastActive, lastInteractive, firstChild, false);
}

Widget* WidgetManager::PushWidgets(bool lastActive, bool lastInteractive, bool firstChild, bool isPlayShowTween,
                                   const std::vector<WidgetName>& ids) {
    Widget* last = nullptr;
    // The loop variable must be a reference, because the last element is known by its address; an
    // equal id earlier in the list keeps its tween. An empty list never reaches back() and gives
    // null.
    for (const WidgetName& id : ids)
        last = Push(id, false, lastActive, lastInteractive, firstChild, isPlayShowTween && &id != &ids.back());
    return last;
}

Widget* WidgetManager::PushWidgets(bool lastActive, bool isPlayShowTween, const std::vector<WidgetName>& ids) {
    return PushWidgets(lastActive, false, false, isPlayShowTween, ids);
}

void WidgetManager::PushWidgets(const std::vector<WidgetPushData>& datas) {
    for (const WidgetPushData& data : datas)
        Push(data);
}

void WidgetManager::Pop(bool isPlayShowTween) {
    if (debugLog)
        LogInfo("Pop {} -> Time {}", ToText(isPlayShowTween), ToText(Clock::UnscaledTime()));
    ClearNullItems();
    if (m_stack.empty()) {
        LogInfo("<color=red>There is no more Widget in stack:</color> -> {}", ToText(Clock::UnscaledTime()));
        return;
    }

    Widget& top = *m_stack.front();
    // The second panel is found by index 1, so it must be revealed while the top still stands in
    // the stack.
    RevealSecond(isPlayShowTween);
    Dismiss(top, true);
}

void WidgetManager::Pop(WidgetName id, bool isPlayShowTween) {
    if (debugLog)
        LogError("Pop {} -> {} -> Time {}", ToText(id), ToText(isPlayShowTween), ToText(Clock::UnscaledTime()));
    if (!HasItems())
        return;

    RevealSecond(isPlayShowTween);
    if (Widget* panel = FindToPop(id))
        Dismiss(*panel, true);
}

void WidgetManager::SetPopOver(WidgetName id) {
    if (Widget* panel = HasItems() ? FindToPop(id) : nullptr)
        Dismiss(*panel, false);
}

void WidgetManager::PopAllWidgets() {
    // Each Pop removes the front entry, or clears the list when only dead ones are left, so the
    // loop ends. Panels that leave are still asked to hide with their tweens.
    while (!m_stack.empty())
        Pop(false);
}

void WidgetManager::UnWindStack() {
    // Stacked panels are listed here too, so this reaches them. The list is moved out first, so
    // that changes to m_pooledWidgets during DestroyWidget cannot upset the loop.
    for (const Ref<Widget> panel : std::exchange(m_pooledWidgets, {}))
        if (panel)
            panel->DestroyWidget();
    m_stack.clear();
}

bool WidgetManager::HasPanels() {
    WidgetManager* stack = Instance();
    if (stack)
        stack->ClearNullItems();
    return stack && stack->nowStackSize() > 0;
}

Widget* WidgetManager::GetWidget(WidgetName id) const {
    return FindById(m_stack, id);
}

Widget* WidgetManager::GetWidget(int index) const {
    return index >= 0 && index < nowStackSize() ? m_stack[index].Get() : nullptr;
}

bool WidgetManager::CheckTopWidget(WidgetName id) const {
    const Widget* top = GetTopWidget();
    const auto* composite = dynamic_cast<const CompositieWidget*>(top);
    return (top && top->GetId() == id) || (composite && composite->currentElement.id == id);
}

Widget* WidgetManager::GetPooledWidget(WidgetName id) const {
    return FindById(m_pooledWidgets, id);
}

const WidgetData* WidgetManager::GetWidgetData(WidgetName id) {
    if (!Database()) {
        LogError("Didn't Find Target Widget prefab :{}", ToText(id));
        return nullptr;
    }
    // The first of several rows with the same id wins. The pointer leads into m_database, and an
    // unknown id gives null without a log.
    const auto row = std::ranges::find(m_database->database, id, &WidgetData::Id);
    return row == m_database->database.end() ? nullptr : &*row;
}

const WidgetDatabase* WidgetManager::Database() {
    // A load that fails leaves m_database empty, so the next call tries again.
    if (!m_database)
        m_database = WidgetDatabase::Load();
    return m_database ? &*m_database : nullptr;
}

Transform* WidgetManager::TopAvailableParent() {
    // Dead canvases must go first, as the loop dereferences each entry that it visits.
    DropDead(additionParent);
    for (auto scaler = additionParent.rbegin(); scaler != additionParent.rend(); ++scaler)
        if ((*scaler)->Object().IsActive())
            return &(*scaler)->Pose();
    return m_parent.Get();
}

void WidgetManager::UpdateWidget(WidgetName id) {
    if (Widget* panel = GetWidget(id))
        panel->UpdateWidget();
}

void WidgetManager::ResourceLoad(WidgetName id) {
    if (const WidgetData* row = GetWidgetData(id))
        Resources::Load<Template>(row->perfabPath);
}

void WidgetManager::ClearNullItems() {
    DropDead(m_stack);
    DropDead(m_pooledWidgets);
}

void WidgetManager::OnCreate() {
    wSingleton::OnCreate();
    if (const SceneObject* tagged = m_parent ? nullptr : FindTagged("Parent"))
        m_parent = &tagged->Pose();
    if (!m_parent) {
        LogError("<color=red>Create new tag Parent & assign it to Canvas(parent):</color>");
        return;
    }

    if (!m_stack.empty())
        LogError("m_stack is dirty while <color=red>Create new m_stack:</color> -> {}", ToText(Clock::ScaledTime()));
    m_stack.clear();
}

Widget* WidgetManager::PushPanel(const WidgetPushData& request) {
    if (debugLog)
        LogInfo("start Push{} --> Time :{}", ToText(request.id), ToText(Clock::UnscaledTime()));
    ClearNullItems();
    // Pushing the id that is already on top returns that panel without another Init or Show.
    if (Widget* top = GetTopWidget(); top && top->GetId() == request.id)
        return top;

    // The panel comes first, so that missing content leaves the screen as it was.
    Widget* panel = ReuseOrMake(request.id);
    if (!panel)
        return nullptr;

    // CoverTop takes the front entry for the panel to cover, so the newcomer is inserted only
    // after it.
    CoverTop(*panel, request);
    Place(*panel, request.firstChild);
    panel->Init();
    panel->Show(request.isPlayShowTween);
    m_stack.insert(m_stack.begin(), panel);
    return panel;
}

Widget* WidgetManager::ReuseOrMake(WidgetName id) {
    // A panel not marked for pooling can still be listed while its hide tween runs; it is passed
    // over and a new one is made.
    if (Widget* pooled = GetPooledWidget(id); pooled && pooled->IsPoolOnLoad())
        return pooled;

    const WidgetData* row = GetWidgetData(id);
    SceneObject* object = row ? Instantiate(row->perfabPath) : nullptr;
    Widget* panel = object ? object->Get<Widget>() : nullptr;
    if (!panel) {
        LogError("The panel {} needs a row in WidgetDatabase, and a template with a Widget.", ToText(id));
        // An object whose template has no Widget would otherwise stay in the scene with nothing
        // here tracking it.
        if (object)
            object->DestroyNow();
        return nullptr;
    }

    // The row's settings are copied to the panel, where Dismiss, CoverTop and the reuse check read
    // them later.
    panel->SetIsPoolOnLoad(row->PoolOnLoad);
    panel->SetId(id);
    panel->SetIsDialogWidget(row->dialogWidget);
    m_pooledWidgets.emplace_back(panel);
    return panel;
}

void WidgetManager::CoverTop(const Widget& newcomer, const WidgetPushData& request) {
    Widget* top = GetTopWidget();
    if (!top)
        return;

    // A dialog under a dialog is hidden even with lastActive set. A panel hidden here also leaves
    // the stack: with B, A stacked, pushing C gives C, B, A if B stays active, else C, A, and
    // popping C then reveals A.
    if (!request.lastActive || (newcomer.IsDialogWidget() && top->IsDialogWidget())) {
        top->Hide(request.isPlayHideTween);
        EraseFirst(m_stack, top);
    }
    top->SetInteractable(request.lastInteractive);
}

void WidgetManager::Place(Widget& panel, bool firstChild) {
    // A panel with a canvas of its own is not reparented, but becomes a possible parent for later
    // ones.
    if (auto* scaler = panel.Get<CanvasScaler>())
        additionParent.emplace_back(scaler);
    else if (const Transform* parent = TopAvailableParent())
        panel.Object().SetParent(&parent->Object(), Keep::Local);
    panel.Object().SetSiblingIndex(firstChild ? 0 : std::numeric_limits<int>::max());
}

bool WidgetManager::HasItems() {
    ClearNullItems();
    if (m_stack.empty())
        LogInfo("<color=red>There is no more item in stack:</color>");
    return !m_stack.empty();
}

Widget* WidgetManager::FindToPop(WidgetName id) const {
    Widget* panel = GetWidget(id);
    if (!panel)
        LogInfo("<color=red>There is no Active Widget by this Id:</color> {}", ToText(id));
    return panel;
}

void WidgetManager::RevealSecond(bool isPlayShowTween) {
    if (Widget* second = GetWidget(1)) {
        // A panel that is no dialog comes back without its tween, whatever the caller asks.
        second->Show(isPlayShowTween && second->IsDialogWidget());
        second->SetInteractable(true);
    }
}

void WidgetManager::Dismiss(Widget& panel, bool playTween) {
    panel.Hide(playTween);
    EraseFirst(m_stack, &panel);
    if (panel.IsPoolOnLoad())
        return;

    // Destruction is left to the tween's OverCallBack, or happens at once without a tween. The
    // stack has already let go of this entry by then.
    if (UITween* tween = playTween ? panel.UITweens() : nullptr)
        tween->OverCallBack = [stack = Ref(this), leaving = Ref(&panel)] { stack->Discard(*leaving); };
    else
        Discard(panel);
}

void WidgetManager::Discard(Widget& panel) {
    EraseFirst(m_pooledWidgets, &panel);
    panel.DestroyWidget();
}

} // namespace Quorvel::Widget
