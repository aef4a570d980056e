#pragma once

#include "foundation/widgets/stack/three_state_button.h"
#include "foundation/widgets/stack/widget.h"

namespace Quorvel::Widget {

/// A panel with tabs, each of which is a panel too.
class CompositieWidget : public Widget {
public:
    struct TabWidgetElement {
        WidgetName id = WidgetName::None;
        engine::Ref<ThreeStateButton> tabButton;
        engine::Ref<Widget> tabWidget;

        DESCRIBE_RECORD(TabWidgetElement, id, tabButton, tabWidget)
    };

    TabWidgetElement currentElement;
    std::vector<TabWidgetElement> tabWidgets;
    /// Their UpdateWidget runs in every frame.
    std::vector<engine::Ref<Widget>> autoUpdateWidgets;

    void ChangeToWidget(WidgetName id, bool isPlayHideTween, bool isPlayShowTween);
    void ChangeToWidget(TabWidgetElement preElement, TabWidgetElement nextElement, bool isPlayHideTween,
                        bool isPlayShowTween);
    /// Shows or hides a tab's button.
    void ToggleTabWidget(const Widget& tabWidget, bool flag);
    /// To the first tab whose button is shown.
    void ChangeToTopAavaiableWidget();
    void CheckInitTabWidgets();
    /// None for an id that is no tab here.
    const TabWidgetElement* GetTabWidget(WidgetName id) const;
    /// Into the order of their buttons.
    void SortTabWidgets();

    void UpdateWidget() override;

private:
    void OnFrame() override { UpdateWidget(); }

    bool hasInited = false;

    DESCRIBE(CompositieWidget, Widget, hasInited, currentElement, tabWidgets, autoUpdateWidgets,
             ChangeToTopAavaiableWidget, SortTabWidgets)
};

} // namespace Quorvel::Widget
