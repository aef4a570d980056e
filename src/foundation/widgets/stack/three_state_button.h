#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_image.h"

namespace Quorvel::Widget {

/// A tab's button: plain, selected, or with a notice dot.
class ThreeStateButton : public engine::Component {
public:
    /// Those not set are the object's own button, and its children "RedPoint" and "SelectedImage".
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::UiImage> redPoint;
    engine::Ref<engine::SceneObject> selectedObj;
    bool choosed = false;

    void SetChoosed(bool setChoosed);
    void SetResPoint(bool setEnable);
    void SetLight(bool isLight) { SetResPoint(isLight); }
    /// Something for a scene's events to name.
    void VirtualFirstButtonClick() {}

private:
    void OnAssembled() override;

    DESCRIBE(ThreeStateButton, Component, _button, redPoint, selectedObj, choosed, SetChoosed, SetResPoint, SetLight,
             VirtualFirstButtonClick)
};

} // namespace Quorvel::Widget
