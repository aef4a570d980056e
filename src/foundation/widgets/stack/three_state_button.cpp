/*
 * Switches a tab button's selected mark and notice dot, either of which may be missing.
 */
#include "foundation/widgets/stack/three_state_button.h"

using namespace engine;

namespace Quorvel::Widget {

void ThreeStateButton::SetChoosed(bool setChoosed) {
    if (selectedObj)
        selectedObj->SetActive(setChoosed);
    // This touches only the image, while SetResPoint switches its object, so a notice set during
    // selection appears once the button is deselected.
    if (redPoint)
        redPoint->SetEnabled(!setChoosed);
    choosed = setChoosed;
}

void ThreeStateButton::SetResPoint(bool setEnable) {
    if (redPoint)
        redPoint->Object().SetActive(setEnable);
}

void ThreeStateButton::OnAssembled() {
    if (!_button)
        _button = Get<Button>();
    if (const SceneObject* dot = Object().FindChild("RedPoint"); dot && !redPoint)
        redPoint = dot->Get<UiImage>();
    if (!selectedObj)
        selectedObj = Object().FindChild("SelectedImage");
}

} // namespace Quorvel::Widget
