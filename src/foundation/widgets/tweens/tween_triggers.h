#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/pointers/handlers.h"

/// Shows or hides tween ids when a pointer clicks, presses or releases its element.
class TweenTrigger : public engine::Component, public engine::PressHandler, public engine::ClickHandler {
public:
    enum class UITweenButtonEventType { OnClick, OnUp, OnDown };
    BOOST_DESCRIBE_NESTED_ENUM(UITweenButtonEventType, OnClick, OnUp, OnDown)

    UITweenButtonEventType type = UITweenButtonEventType::OnClick;
    bool useShow = true;
    std::vector<std::string> ids{""};

    void OnClicked(const engine::Pointer&) override { TriggerOn(UITweenButtonEventType::OnClick); }
    void OnReleased(const engine::Pointer&) override { TriggerOn(UITweenButtonEventType::OnUp); }
    void OnPressed(const engine::Pointer&) override { TriggerOn(UITweenButtonEventType::OnDown); }

private:
    void TriggerOn(UITweenButtonEventType happened);
    virtual void Trigger() = 0;

    DESCRIBE(TweenTrigger, Component, type, useShow, ids)
};

/// For the ids of ::UITween.
class UITBtnTrigger final : public TweenTrigger {
    void Trigger() override;

    DESCRIBE(UITBtnTrigger, TweenTrigger)
};

namespace Quorvel::Widget {

/// For the ids of this namespace's UITween.
class UITBtnTrigger final : public TweenTrigger {
    void Trigger() override;

    DESCRIBE(Quorvel::Widget::UITBtnTrigger, TweenTrigger)
};

} // namespace Quorvel::Widget
