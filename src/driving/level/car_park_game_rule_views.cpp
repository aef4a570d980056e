// Which preset the follow camera shows.

#include "driving/cameras/override_kavo_camera.h"
#include "driving/cameras/rear_view.h"
#include "driving/cameras/smooth_follow.h"
#include "driving/level/car_park_game_rule.h"
#include "driving/level/hud/car_park_ui_ctrl.h"
#include "driving/level/hud/two_state_button.h"
#include "driving/vehicle/vehicle_controller.h"
#include "engine/storage/stored_settings.h"
#include "foundation/widgets/tweens/ui_tween.h"

using namespace engine;

namespace {

constexpr std::string_view farRearView = "CarBack2";
constexpr std::string_view boardingView = "GetOnBus";
// Stores a position in cameraList, not a preset's name, so a changed order of the list changes
// what a stored value means.
constexpr std::string_view chosenViewKey = "NowCamera";
constexpr size_t rearViewButton = 3;
constexpr float fadeTime = 0.5f; // seconds

} // namespace

// Starts each level with the first view of the list, whatever was chosen in the level before.
void CarParkGameRule::BeginViews() {
    followCamera->target = &userCar->Pose();
    // The bus's own camera settings are handed over before ResetCamera shows the first view, so
    // that this view can already use them.
    for (OverrideKavoCamera* own : userCar->Object().GetAll<OverrideKavoCamera>())
        own->OverrideTargetData(followCamera.Get());

    nowCameraIndex = 0;
    StoredSettings::SetInt(chosenViewKey, 0);
    ResetCamera();
}

/// The newest choice holds, so a faded change that is still on its way is dropped.
void CarParkGameRule::SwitchView(std::string_view preset) {
    followCamera->CancelFadedChange();
    followCamera->ChangeCameraByName(preset, true);
    ArrangeControlsFor(preset);
}

/// The way out of the cab, where a smooth change would pass through the bodywork.
void CarParkGameRule::FadeToView(std::string_view preset) {
    // The controls are rearranged at once and do not wait for the fade.
    followCamera->ChangeCameraByNameWithFade(preset, fadeTime, 0);
    ArrangeControlsFor(preset);
}

/// The cab has dials of its own, and its steering wheel stands where the screen's switches do.
void CarParkGameRule::ArrangeControlsFor(std::string_view preset) {
    preset == cabView ? UITween::HideTween("UIBusInfo") : UITween::ShowTween("UIBusInfo");
}

// Goes round the list: with three views the index runs 0, 1, 2 and back to 0. The choice is stored
// so that ResetCamera can return to it.
void CarParkGameRule::CameraNextChange() {
    if (!CanControl() || cameraList.empty())
        return;

    nowCameraIndex = (nowCameraIndex + 1) % std::ssize(cameraList);
    StoredSettings::SetInt(chosenViewKey, nowCameraIndex);

    const std::string& preset = cameraList[nowCameraIndex];
    // The test for an index above 0 keeps the look at the entry before from reaching -1 after the
    // wrap.
    const bool leavesCab = nowCameraIndex > 0 && cameraList[nowCameraIndex - 1] == cabView;
    leavesCab ? FadeToView(preset) : SwitchView(preset);
}

// Works like a row of radio buttons: all go to normal, then the pressed one is selected, and its
// buttonName is the preset to show. The place in cameraList does not change, so the camera button
// later goes on from there.
void CarParkGameRule::ChangeCameraByName(SceneObject& button) {
    for (const Ref<TwoStateButton> each : uiCtrl->cameraButtons)
        each->ChangeToNormal();

    const Ref<TwoStateButton> pressed = button.Get<TwoStateButton>();
    nowCameraName = pressed->buttonName;
    pressed->ChangeToSelect();
    SwitchView(nowCameraName);
}

// Returns to the view last chosen from the list. Views shown by a HUD button or while boarding are
// not stored, so this undoes them. A stored index outside the list makes at() throw.
void CarParkGameRule::ResetCamera() {
    SwitchView(cameraList.at(StoredSettings::Int(chosenViewKey)));
}

// Leaving the cab needs the fade. The position in the list stays as it is, so ResetCamera can
// bring the earlier view back.
void CarParkGameRule::ChangeGetOnBusCamera() {
    cameraList.at(nowCameraIndex) == cabView ? FadeToView(boardingView) : SwitchView(boardingView);
}

void CarParkGameRule::ChangeBackCameraFar() {
    ReplaceRearView(rearView, farRearView);
}

void CarParkGameRule::ChangeBackCameraNear() {
    ReplaceRearView(farRearView, rearView);
}

// Renames the button in any case, so its next press shows the other rear view. If the old one is
// on screen now, the button is treated as pressed and the view changes at once.
void CarParkGameRule::ReplaceRearView(std::string_view from, std::string_view to) {
    TwoStateButton& button = *uiCtrl->cameraButtons.at(rearViewButton);
    button.buttonName = to;
    if (followCamera->IsShowing(from))
        ChangeCameraByName(button.Object());
}

void CarParkGameRule::ChangeBackCameraAngle45() {
    Ref(followCamera->Get<CarBackCameraDeal>())->useAngel = true;
}

void CarParkGameRule::ChangeBackCameraAngle0() {
    // Does nothing when there is no camera.
    if (followCamera)
        Ref(followCamera->Get<CarBackCameraDeal>())->useAngel = false;
}
