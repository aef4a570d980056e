#pragma once

#include "foundation/widgets/stack/three_state_button.h"
#include "foundation/widgets/stack/widget_push_data.h"

/// A button that opens one panel of the screen stack.
class WidgetButton : public engine::Component {
public:
    /// A click closes the panel when it is on top.
    bool togglePushAndPopClick = true;
    float actionDelayTime = 0; // unscaled seconds
    /// The object's own, unless set.
    engine::Ref<engine::Button> button;
    /// Selected while the panel is on top; may be none.
    engine::Ref<Quorvel::Widget::ThreeStateButton> widgetStateItem;
    Quorvel::Widget::WidgetPushData widgetData{.id = Quorvel::Widget::WidgetName::None};

    static bool CheckTopWidget(Quorvel::Widget::WidgetName id);
    void OnButtonClickWithDelay();
    void OnButtonClick();
    void OnPopClick();
    void OnPushClick() { widgetData.Push(); }

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    DESCRIBE(WidgetButton, Component, togglePushAndPopClick, actionDelayTime, button, widgetStateItem, widgetData,
             OnButtonClickWithDelay, OnButtonClick, OnPopClick, OnPushClick)
};
