#pragma once

#include "driving/vehicle/cab/car_inside_radio.h"
#include "driving/vehicle/cab/truck_ui.h"
#include "driving/vehicle/controls/steering_layouts.h"
#include "driving/vehicle/vehicle_controller.h"

/// The cab of the player's bus: its switches, lamps and instruments, on the screen and in the bus itself. It also
/// reports to the level's tasks how the bus is driven.
class CarMachineCtrl : public engine::Component {
public:
    /// The values of `backFlashType`, of which the hazard lights are both sides together, and of `carLightState`.
    enum Indicator { notIndicating, leftIndicator, rightIndicator, hazardLights };
    enum HeadLights { lightsOff, dippedBeam, fullBeam, headLightStates };

    engine::Ref<engine::SceneObject> leftBackLight, rightBackLight, backRunLight, breakLight;
    engine::Ref<engine::Transform> swperRight, swperLeft;
    engine::Ref<engine::SceneObject> nearLight, farLight;
    engine::Ref<engine::Graphic> leftFlashUiLight, rightFlashUiLight, nearUiLight, farUiLight, noLightUi;
    engine::Ref<engine::Label> dirText, speedText;
    engine::Ref<engine::Transform> steeringWheel, insideSpeedArrow, insideRpmArrow, insideWaterArrow;
    engine::Ref<CarInsideRadio> radioui;
    engine::Asset<engine::AudioClip> flashSoundClip, breakSoundClip;

    int backFlashType = notIndicating;
    /// The indicators are in the lit half of a blink.
    bool backLightIsOn = false;
    bool swperOn = false;
    int carLightState = lightsOff;
    engine::Ref<TruckUi> ui;
    /// The brakes will hiss at the next stop.
    bool canBreak = false;
    engine::Ref<engine::AudioSource> flashAudio, breakAudio;
    float nowWheelAngle = 0; // degrees
    engine::Ref<VehicleController> carController;
    engine::Ref<engine::RigidBody> rigidBody;
    engine::Ref<CarControlUI> ctrlui;

    void LeftFlash() { StartBackFreash(leftIndicator); }
    void RightFlash() { StartBackFreash(rightIndicator); }
    void TwoFlash() { StartBackFreash(hazardLights); }
    /// Begins that way of indicating, or ends it if it is on.
    void StartBackFreash(int type);
    /// Half a blink.
    void BackFreash();
    void OnSwper();
    void OnCarLight();
    void OnTrumpet();
    void OnEngineStart();
    void OnNextAudio();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnCollision(const engine::Collision& collision) override;

    void BindSwitches();
    void ShowIndicators(bool lit);
    void ShowHeadLightSigns();
    void ShowGearAndBrake();
    void MakeSounds();
    void ShowInstruments();
    void TurnSteeringWheel();
    void FeedTasks() const;

    DESCRIBE(CarMachineCtrl, Component, leftBackLight, rightBackLight, backRunLight, breakLight, swperRight, swperLeft,
             nearLight, farLight, leftFlashUiLight, rightFlashUiLight, nearUiLight, farUiLight, noLightUi, dirText,
             speedText, steeringWheel, insideSpeedArrow, insideRpmArrow, insideWaterArrow, radioui, flashSoundClip,
             breakSoundClip, backFlashType, backLightIsOn, swperOn, carLightState, ui, canBreak, flashAudio, breakAudio,
             nowWheelAngle, carController, rigidBody, ctrlui, LeftFlash, RightFlash, TwoFlash, StartBackFreash,
             BackFreash, OnSwper, OnCarLight, OnTrumpet, OnEngineStart, OnNextAudio)
};
