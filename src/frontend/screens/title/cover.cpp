/*
 * Runs the title screen. Creation calls GameStartSet on ModeInfo before the first frame reads the
 * lock and the stars from it; after that the handlers answer the buttons by changing scene, moving
 * panels or setting volumes. UnlockFreeMode decides both the look of the free-ride button and what
 * pressing it does.
 */
#include "frontend/screens/title/cover.h"
#include "frontend/meters/oil_adder.h"
#include "frontend/meters/pp_adder.h"

#include "engine/audio/volumes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/label.h"
#include "foundation/data/main.h"
#include "foundation/data/mode_info.h"
#include "foundation/sceneflow/change_scene.h"
#include "foundation/sceneflow/loading.h"
#include "foundation/widgets/tweens/ui_tween.h"
#include "frontend/screens/title/career.h"

using namespace engine;

void Cover::OnCreate() {
    ModeInfo::GetSington()->GameStartSet();
}

void Cover::OnFirstFrame() {
    UITween::ShowTween("Cover");
    CheckFreeModeIsUnlock();
    // The toggles are only ever switched off here; at any other volume they keep the state they
    // were set up with.
    if (Volumes::Effects() == 0.0f)
        sound->SetOn(false);
    if (Volumes::Music() == 0.0f)
        music->SetOn(false);
    FreshStarNumber();

    // The meters catch up with the time that the game was closed before any screen asks them.
    OilAdder::GetSington();
    PPAdder::GetSington();
}

void Cover::OnProMode() {
    StartCareer();
}

void Cover::OnFreeMode() {
    const Ref<ModeInfo> mode = ModeInfo::GetSington();
    // While free ride is locked, the panel opens and the play mode stays untouched.
    if (!mode->UnlockFreeMode())
        return UITween::ShowTween("FreeModePanel");

    Loading::LoadScene("Garage");
    mode->SetIsFreeMode(true);
    mode->SetHaveEnteredFreeMode(true);
}

void Cover::OnGarage() {
    // Leaves the play mode as it is, unlike OnFreeMode, which loads the same scene.
    Loading::LoadScene("Garage");
}

void Cover::OnHelp() {
    ChangeScene::StartChange("Help");
}

void Cover::HideFreePanel() {
    UITween::HideTween("FreeModePanel");
}

void Cover::OnSetting() {
    // One button both opens and closes the panel. OnCloseSetting resets the flag, so closing it
    // the other way keeps the two in step.
    if (isSettingOpen)
        return OnCloseSetting();
    isSettingOpen = true;
    UITween::ShowTween("Setting");
}

void Cover::OnCloseSetting() {
    UITween::HideTween("Setting");
    isSettingOpen = false;
}

void Cover::OnSound(bool isOn) {
    // Switching on sets full volume, whatever the level was before.
    Volumes::SetEffects(isOn ? 1 : 0);
}

void Cover::OnMusic(bool isOn) {
    Volumes::SetMusic(isOn ? 1 : 0);
}

void Cover::CheckFreeModeIsUnlock() {
    const bool unlocked = ModeInfo::GetSington()->UnlockFreeMode();
    LockFreemodeImage->SetActive(!unlocked);
    nomalFreemodeImage->SetActive(unlocked);
}

void Cover::FreshStarNumber() {
    // Filled first, because the other two labels are built from its text: a requirement of 30
    // gives "30" here and "/30" there.
    destStar3->text = ToText(Main::User().unlockStarsNumber.Get());
    destStar->text = destStar2->text = "/" + destStar3->text;
    nowStar->text = nowStar2->text = ToText(ModeInfo::GetSington()->NowStarNumber());
}
