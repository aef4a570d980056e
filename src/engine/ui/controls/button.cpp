/*
 * Answers clicks on buttons and toggles unless they are locked; a toggle also keeps its two marks
 * in step with its value.
 */
#include "engine/ui/controls/button.h"

#include "engine/audio/sounds.h"

namespace engine {
namespace {

void PlayClick(const std::string& sound) {
    if (!sound.empty())
        Sounds::Play(sound);
}

} // namespace

void Button::OnClicked(const Pointer&) {
    if (!interactable)
        return;
    PlayClick(sound);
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
    PlayClick(sound);
}

void Toggle::OnEnable() {
    // Brings the marks in line with the stored value, without raising the event.
    SetOnSilently(isOn);
}

} // namespace engine
