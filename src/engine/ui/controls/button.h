#pragma once

#include "engine/ui/controls/control.h"

namespace engine {

/// Raises its event when it is clicked. It needs a graphic that takes the pointer, on its object or below.
class Button final : public Control, public ClickHandler {
public:
    Event<> onClick;
    /// The sound group of a click; empty for none.
    std::string sound;

    void OnClicked(const Pointer& pointer) override;

    DESCRIBE(Button, Control, onClick, sound)
};

/// A switch that a click flips.
class Toggle final : public Control, public ClickHandler {
public:
    /// Also raised by SetOn, when that changes the value.
    Event<bool> onChange;
    /// Active only while it is on, and only while it is off. Either may be none.
    Ref<SceneObject> onMark;
    Ref<SceneObject> offMark;
    std::string sound;

    bool IsOn() const { return isOn; }
    void SetOn(bool on);
    void SetOnSilently(bool on);

    void OnClicked(const Pointer& pointer) override;

private:
    void OnEnable() override;

    bool isOn = false;

    DESCRIBE(Toggle, Control, isOn, onChange, onMark, offMark, sound, SetOn)
};

} // namespace engine
