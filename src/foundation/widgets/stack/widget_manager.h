#pragma once

#include "engine/ui/canvas.h"
#include "foundation/objects/w_singleton.h"
#include "foundation/widgets/stack/widget_database.h"
#include "foundation/widgets/stack/widget_push_data.h"

namespace Quorvel::Widget {

/// The scene's stack of panels.
class WidgetManager : public wSingleton<WidgetManager> {
public:
    bool debugLog = false;
    /// Where panels go; else under the object tagged "Parent".
    engine::Ref<engine::Transform> m_parent;

    // Pushes give the panel, or none with an error logged. The flags are those of WidgetPushData.

    Widget* Push(WidgetName id, bool isPlayHideTween, bool lastActive, bool lastInteractive, bool firstChild,
                 bool isPlayShowTween);
    /// An id without a row of its own is shown as a tab of the composite.
    Widget* Push(WidgetName compositieId, WidgetName id, bool isPlayHideTween, bool lastActive, bool lastInteractive,
                 bool firstChild, bool isPlayShowTween);
    Widget* Push(const WidgetPushData& data);
    Widget* SetPushOver(WidgetName id, bool lastActive, bool lastInteractive, bool firstChild);

    /// The last of the ids is shown without its tween, and is the result.
    Widget* PushWidgets(bool lastActive, bool lastInteractive, bool firstChild, bool isPlayShowTween,
                        const std::vector<WidgetName>& ids);
    Widget* PushWidgets(bool lastActive, bool isPlayShowTween, const std::vector<WidgetName>& ids);
    Widget* PushWidgets(const std::vector<WidgetName>& ids) { return PushWidgets(true, true, ids); }
    void PushWidgets(const std::vector<WidgetPushData>& datas);

    /// The flag lets a dialog that comes to the top play its show again.
    void Pop(bool isPlayShowTween);
    void Pop(WidgetName id, bool isPlayShowTween);
    /// Without tweens, and without showing another panel again.
    void SetPopOver(WidgetName id);
    void PopAllWidgets();
    /// Destroys every panel, pooled or not.
    void UnWindStack();

    /// False too in a scene without a stack.
    static bool HasPanels();
    int nowStackSize() const { return static_cast<int>(m_stack.size()); }
    Widget* GetWidget(WidgetName id) const;
    /// 0 is the top.
    Widget* GetWidget(int index) const;
    Widget* GetTopWidget() const { return GetWidget(0); }
    /// Also true for the current tab of a composite on top.
    bool CheckTopWidget(WidgetName id) const;
    bool CheckWidget(WidgetName id) const { return GetWidget(id) != nullptr; }
    Widget* GetPooledWidget(WidgetName id) const;
    const WidgetData* GetWidgetData(WidgetName id);
    const WidgetDatabase* Database();
    engine::Transform* TopAvailableParent();

    void UpdateWidget(WidgetName id);
    /// Reads the panel's template ahead of its first push.
    void ResourceLoad(WidgetName id);
    void ClearNullItems();

private:
    void OnCreate() override;

    Widget* PushPanel(const WidgetPushData& request);
    Widget* ReuseOrMake(WidgetName id);
    void CoverTop(const Widget& newcomer, const WidgetPushData& request);
    void Place(Widget& panel, bool firstChild);

    /// Both log what they miss.
    bool HasItems();
    Widget* FindToPop(WidgetName id) const;
    void RevealSecond(bool isPlayShowTween);
    void Dismiss(Widget& panel, bool playTween);
    void Discard(Widget& panel);

    /// Panels with a canvas of their own; the newest active one holds later panels.
    std::vector<engine::Ref<engine::CanvasScaler>> additionParent;
    /// The top first.
    std::vector<engine::Ref<Widget>> m_stack;
    /// Every panel that was made and still lives.
    std::vector<engine::Ref<Widget>> m_pooledWidgets;
    std::optional<WidgetDatabase> m_database;

    DESCRIBE(WidgetManager, Component, debugLog, m_parent, additionParent, m_stack, m_pooledWidgets, nowStackSize, Pop,
             SetPopOver, PopAllWidgets, UnWindStack, UpdateWidget, ResourceLoad)
};

} // namespace Quorvel::Widget
