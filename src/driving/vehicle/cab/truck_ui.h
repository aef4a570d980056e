#pragma once

#include "driving/level/hud/two_state_button.h"
#include "driving/vehicle/controls/direction_pad_axis.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/label.h"

/// The switches and instruments of the on-screen control panel, for the cab to work.
class TruckUi : public engine::Component {
public:
    engine::Ref<TwoStateButton> twoFlashButton, leftFlashButton, rightFlashButton;
    engine::Ref<TwoStateButton> wiperButton, carLightButton, audioButton;
    engine::Ref<engine::Label> audioMusicText;
    engine::Ref<engine::Button> trumpetButton;
    engine::Ref<TwoStateButton> engineButton;
    /// The throttle, whose multiplier tells the gear.
    engine::Ref<DirectionPadAxis> carRunDir;
    engine::Ref<engine::Transform> speedArrow, rpmArrow, waterArrow;
    engine::Ref<engine::Label> speedText, dirText;

    DESCRIBE(TruckUi, Component, twoFlashButton, leftFlashButton, rightFlashButton, wiperButton, carLightButton,
             audioButton, audioMusicText, trumpetButton, engineButton, carRunDir, speedArrow, rpmArrow, waterArrow,
             speedText, dirText)
};

/// Names the camera preset that a button stands for.
class CarCameraButton : public engine::Component {
public:
    std::string cameraName;

    DESCRIBE(CarCameraButton, Component, cameraName)
};
