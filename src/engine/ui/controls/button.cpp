#include "engine/ui/controls/button.h"

namespace engine {

void Button::OnClicked(const Pointer&) {
    if (!interactable)
        return;
    onClick.Raise();
}

void Toggle::SetOn(bool on) {
    if (on == isOn)
        return;
    SetOnSilently(on);
    onChange.Raise(on);
}

void Toggle::SetOnSilently(bool on) {
    isOn = on;
    if (onMark)
        onMark->SetActive(on);
    if (offMark)
        offMark->SetActive(!on);
}

void Toggle::OnClicked(const Pointer&) {
    if (!interactable)
        return;
    SetOn(!isOn);
}

void Toggle::OnEnable() {
    SetOnSilently(isOn);
}

} // namespace engine
