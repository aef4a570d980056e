/*
 * Connects the panel's buttons to the cab and carries out each press. Indicators and wipers keep
 * their state in fields that FeedTasks reads every frame, and push it to lamps, arms and buttons
 * when it changes. Blinking runs on a repeating invocation and wiping on endless tweens, so a new
 * press first ends what is running.
 */
#include "driving/level/car_park_game_rule.h"
#include "driving/vehicle/cab/car_machine_ctrl.h"
#include "engine/audio/sounds.h"
#include "engine/tween/pose_tweens.h"

using namespace engine;

namespace {

// Seconds.
constexpr float firstBlink = 0.01f, halfBlink = 0.5f;
constexpr float wiperStroke = 0.5f;

constexpr float wiperSweep = 84; // degrees

} // namespace

void CarMachineCtrl::BindSwitches() {
    // Takes a plain Component because the controls differ in type; the click comes from the Button
    // found through each of them.
    const auto bind = [this](Component& control, void (CarMachineCtrl::*operation)()) {
        Ref(control.Get<Button>())->onClick.Add(this, operation);
    };
    bind(*ui->twoFlashButton, &CarMachineCtrl::TwoFlash);
    bind(*ui->leftFlashButton, &CarMachineCtrl::LeftFlash);
    bind(*ui->rightFlashButton, &CarMachineCtrl::RightFlash);
    bind(*ui->wiperButton, &CarMachineCtrl::OnSwper);
    bind(*ui->carLightButton, &CarMachineCtrl::OnCarLight);
    bind(*ui->trumpetButton, &CarMachineCtrl::OnTrumpet);
    bind(*ui->engineButton, &CarMachineCtrl::OnEngineStart);
    bind(*ui->audioButton, &CarMachineCtrl::OnNextAudio);
}

void CarMachineCtrl::StartBackFreash(int type) {
    CancelInvocation(&CarMachineCtrl::BackFreash);
    // Clears backLightIsOn too, so the first BackFreash always begins with the lit half.
    ShowIndicators(false);
    // The same switch again means off; another one takes over directly. With left on, pressing
    // hazard darkens the left side, sets the type to 3 and lights both sides after 0.01 s.
    if (type == backFlashType) {
        backFlashType = notIndicating;
        return;
    }

    backFlashType = type;
    flashAudio->Stop();
    flashAudio->Play();
    InvokeEvery(firstBlink, halfBlink, &CarMachineCtrl::BackFreash);
}

void CarMachineCtrl::BackFreash() {
    // Called every half second, so a full blink lasts one second.
    ShowIndicators(!backLightIsOn);
}

void CarMachineCtrl::ShowIndicators(bool lit) {
    backLightIsOn = lit;
    const int shown = lit ? backFlashType : notIndicating;
    const auto showSide = [](SceneObject& lamp, Graphic& sign, bool on) {
        lamp.SetActive(on);
        sign.color = on ? colors::green : colors::white;
    };
    // The types work as bits: left is 1, right is 2 and hazard is 3, so 3 passes both tests and
    // lights both sides. Renumbering the enum would break this.
    showSide(*leftBackLight, *leftFlashUiLight, shown & leftIndicator);
    showSide(*rightBackLight, *rightFlashUiLight, shown & rightIndicator);
    // Whole values are compared here, so hazard lights mark only their own button.
    ui->leftFlashButton->ShowSelected(shown == leftIndicator);
    ui->rightFlashButton->ShowSelected(shown == rightIndicator);
    ui->twoFlashButton->ShowSelected(shown == hazardLights);
}

void CarMachineCtrl::OnCarLight() {
    // Steps 0, 1, 2 and back to 0.
    carLightState = (carLightState + 1) % headLightStates;
    ui->carLightButton->ChangeTo(carLightState);
    nearLight->SetActive(carLightState == dippedBeam);
    farLight->SetActive(carLightState == fullBeam);
    ShowHeadLightSigns();
}

void CarMachineCtrl::ShowHeadLightSigns() {
    // Unlit signs are made transparent, and their objects stay active.
    const Color unlit = colors::white.WithAlpha(0);
    noLightUi->color = carLightState == lightsOff ? colors::white : unlit;
    nearUiLight->color = carLightState == dippedBeam ? colors::green : unlit;
    farUiLight->color = carLightState == fullBeam ? colors::green : unlit;
}

void CarMachineCtrl::OnSwper() {
    swperOn = !swperOn;
    ui->wiperButton->ShowSelected(swperOn);

    for (auto [arm, sweep] : {std::pair(swperRight, -wiperSweep), std::pair(swperLeft, wiperSweep)}) {
        // An arm that is still on its way back would otherwise sweep for ever from where it happens to be.
        StopTweens(*arm);
        if (swperOn)
            arm->SetLocalRotation(noRotation);
        // Switching off makes a single stroke back to 0 from wherever the arm is; switching on
        // repeats between rest and 84 degrees, mirrored for the two arms.
        const Tween stroke = TweenLocalAngles(*arm, {0, 0, swperOn ? sweep : 0}, wiperStroke);
        if (swperOn)
            stroke.Eased(Ease::Linear).Passes(Tween::forever, LoopKind::BackAndForth);
    }
}

void CarMachineCtrl::OnTrumpet() {
    Sounds::Play("TruckSiren");
}

void CarMachineCtrl::OnEngineStart() {
    carController->ToggleEngine();
}

void CarMachineCtrl::OnNextAudio() {
    const std::string track = CarParkGameRule::single->PlayNextMuisc();
    // An empty name means that no track plays, so the button, title and bars all go off together.
    ui->audioButton->ShowSelected(!track.empty());
    ui->audioMusicText->Object().SetActive(!track.empty());
    if (track.empty()) {
        radioui->StopPlay();
    } else {
        ui->audioMusicText->SetText(ToUpper(track));
        radioui->StartPlay();
    }
}
