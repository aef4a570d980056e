/*
 * Brings up a freshly taken screenshot, can hold the game paused meanwhile, and sees the picture
 * off. ShowWithCheck loads the record and raises isShowing; from then on the countdown, the keep
 * flight and the discard slide run in unscaled time, since the time scale may stand at 0. Keeping
 * and discarding both end in EndAnimation, which raises the badge's count for a keep, hides the
 * object and puts the frame back in its rest pose. Hide(true) is the step that lets the game run
 * again and unlocks the manager for the next capture.
 */
#include "services/screenshots/mobile_screenshot_auto_show.h"

#include "engine/tween/pose_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/audio_time/time_manager.h"
#include "services/screenshots/mobile_screenshot_brower_button.h"
#include "services/screenshots/mobile_screenshot_element.h"
#include "services/screenshots/mobile_screenshot_manager.h"

#include <filesystem>

using namespace engine;

namespace MobileScreenshot {
namespace {

constexpr float restBeforeFlight = 0.2f; // seconds between the first and the second phase of a keep
constexpr float smallestFlightScale = 0.01f;
constexpr float flightShrink = 0.125f;       // of the scale at the start of the flight
constexpr float longestFadeStep = 0.02f;     // seconds of a frame that the fade of an automatic hiding counts
constexpr float backgroundFadeShare = 0.25f; // of autoHideShowDuration
constexpr float slideShare = 0.5f;           // of autoHideShowDuration

float Diagonal(const UiRect& rect) {
    return glm::length(rect.Size());
}

Tween TurnAboutZ(Transform& pose, float degrees, float seconds) {
    return TweenLocalAngles(pose, {0, 0, degrees}, seconds, TurnKind::AddLocally).Unscaled();
}

} // namespace

// The rest pose and the mask's colour are taken here, before an animation can change them, and
// EndAnimation puts them back. An autoHide frame is centred first, so zero becomes its rest
// position.
void MobileScreenshotAutoShow::OnCreate() {
    if (animationRoot) {
        Transform& frame = animationRoot->Pose();
        if (autoHide)
            frame.SetLocalPosition(Vec3(0));
        initLocalPosition = frame.LocalPosition();
        initLocalScale = frame.LocalScale();
    }
    if (bgMask)
        initBgMaskColor = bgMask->color;
}

// True hands the duty to unlock the manager over to Hide(true); on false the manager unlocks
// itself at once.
bool MobileScreenshotAutoShow::ShowWithCheck(const std::shared_ptr<ScreenshotData>& record) {
    if (!browerButton)
        browerButton = MobileScreenshotBrowerButton::Instance();
    if (!enableAutoShow || ScreenshotData::IsNullOrEmpty(record))
        return false;

    if (delayShow > 0)
        CallAfter(this, delayShow, [this] { Object().SetActive(true); }).Unscaled();
    else
        Object().SetActive(true);

    if (canvasGroup)
        canvasGroup->alpha = 1;
    if (showElement)
        showElement->Load(record);

    intervalLeft = autoHideShowDuration;
    if (autoHide) {
        // With the default of 2 seconds the picture rests for 4 before the keep begins.
        intervalLeft = 2 * autoHideShowDuration;
        ShowButtons(false);
    }
    // Raised even while a delayed object is still off, so that GiveBackPause can end the pause if
    // the preview goes before it has come up.
    isShowing = true;
    return true;
}

void MobileScreenshotAutoShow::OnFrame() {
    // Set again in each frame, so a scale that other code sets meanwhile does not last.
    if (setTimeScale)
        TimeManager::SetScale(0);
    if (!autoHide)
        return;

    if (intervalLeft > 0) {
        intervalLeft -= Clock::UnscaledFrameTime();
        if (intervalLeft <= 0)
            Hide(false);
    } else {
        FadeOut();
    }
}

void MobileScreenshotAutoShow::FadeOut() {
    if (!canvasGroup || canvasGroup->alpha <= 0)
        return;
    // A long frame counts for at most 0.02 seconds. With the default fade of 0.5 seconds a frame
    // takes off no more than 0.04 of the alpha, so the fade lasts about 25 frames or more and a
    // hitch cannot swallow it.
    const float seconds = std::clamp(Clock::UnscaledFrameTime(), 0.0f, longestFadeStep);
    canvasGroup->alpha -= seconds / hideTweenDuration;
    if (canvasGroup->alpha <= 0)
        Hide(true);
}

void MobileScreenshotAutoShow::Hide(bool withoutTween) {
    if (!withoutTween) {
        if (autoHide)
            BeginSaveAnimation();
        else
            intervalLeft = -1;
        return;
    }

    if (canvasGroup)
        canvasGroup->alpha = 0;
    // Cleared before the object goes off, so a GiveBackPause that follows finds nothing to give
    // back.
    isShowing = false;
    Object().SetActive(false);
    if (setTimeScale)
        TimeManager::SetScale(1);
    if (auto manager = MobileScreenshotManager::Instance())
        manager->UnlockScreenshotProcess();
}

void MobileScreenshotAutoShow::OnDisable() {
    GiveBackPause();
}

// A delayed preview is destroyed before it has come up, and so without being disabled.
void MobileScreenshotAutoShow::OnDestroy() {
    GiveBackPause();
}

void MobileScreenshotAutoShow::GiveBackPause() {
    // Gone with its scene, or switched off by someone else, while it held the game paused.
    if (std::exchange(isShowing, false) && setTimeScale)
        TimeManager::SetScale(1);
}

void MobileScreenshotAutoShow::BeginSaveAnimation() {
    if (!animationRoot) {
        EndAnimation(true);
        return;
    }
    const auto [d1, d2, d3] =
        std::tuple(saveAnimationDurationVector.x, saveAnimationDurationVector.y, saveAnimationDurationVector.z);
    const auto [r1, r2, r3] = std::tuple(saveAnimationRotationValueVector.x, saveAnimationRotationValueVector.y,
                                         saveAnimationRotationValueVector.z);

    float endScale = maxAnimationLocalScale;
    Vec3 target{0};
    if (browerButton && browerButton->Object().IsActive() && browerButton->rootTransform) {
        const UiRect& button = *browerButton->rootTransform;
        // Sizes the frame to twice the button's diagonal: 100 against 1600 gives 0.125, while 400
        // gives 0.5 and is cut to the default limit of 0.25. The floor of 1 keeps an empty frame
        // from dividing by zero.
        const float ratio = 2 * Diagonal(button) / std::max(Diagonal(*animationRoot), 1.0f);
        target = button.Pose().Position();
        // Not std::clamp, whose result is undefined when the limit is set below the smallest
        // scale.
        endScale = ratio < smallestFlightScale ? smallestFlightScale : std::min(ratio, maxAnimationLocalScale);
    } else if (animationSavePosition) {
        target = animationSavePosition->Pose().Position();
    }

    Transform& frame = animationRoot->Pose();
    // A tween left on the frame would pull against the new ones.
    StopTweens(frame);
    TweenScale(frame, Vec3(endScale), d1).Unscaled();
    TurnAboutZ(frame, r1, d1);
    if (animationSaveInitPosition)
        TweenPosition(frame, animationSaveInitPosition->Pose().Position(), d1).Unscaled();

    // With the defaults the shrink takes 0.4 seconds, and the flight starts at 0.6 and ends at
    // 1.35. The second duration lies inside the third: the turn by r2 takes 0.25 and the turn by
    // r3 the remaining 0.5. So d2 must stay below d3, and the last turn ends together with the
    // move, which lets it carry the call to EndAnimation.
    const float flight = d1 + restBeforeFlight;
    TweenPosition(frame, target, d3).After(flight).Eased(saveMoveTweenType).Unscaled();
    TweenScale(frame, Vec3(endScale * flightShrink), d3).After(flight).Eased(saveMoveTweenType).Unscaled();
    TurnAboutZ(frame, r2, d2).After(flight).Eased(saveMoveTweenType);
    TurnAboutZ(frame, r3, d3 - d2).After(flight + d2).Eased(saveMoveTweenType).Then(this, [this] {
        EndAnimation(true);
    });
    HideBgAndButtons();
}

void MobileScreenshotAutoShow::DiscardCurrentScreenshot() {
    if (showElement && !ScreenshotData::IsNullOrEmpty(showElement->data)) {
        std::error_code gone; // a file that is already gone is no matter
        std::filesystem::remove(showElement->data->path, gone);
    }
    // The gallery's list is left alone, because the manager reads the folder again when the
    // gallery opens.
    BeginHideAnimation(false);
    HideBgAndButtons();
}

// A false saveFlag reaches EndAnimation unchanged and leaves the badge's count as it is.
void MobileScreenshotAutoShow::BeginHideAnimation(bool saveFlag) {
    if (!animationRoot || !animationHidePosition) {
        EndAnimation(saveFlag);
        return;
    }
    TweenPosition(animationRoot->Pose(), animationHidePosition->Pose().Position(), slideShare * autoHideShowDuration)
        .Unscaled()
        .Then(this, [this, saveFlag] { EndAnimation(saveFlag); });
}

void MobileScreenshotAutoShow::HideBgAndButtons() {
    if (bgMask)
        TweenAlpha(*bgMask, 0, backgroundFadeShare * autoHideShowDuration).Unscaled();
    ShowButtons(false);
}

void MobileScreenshotAutoShow::EndAnimation(bool addElementFlag) {
    LogInfo("EndShowAnimation");
    if (addElementFlag)
        MobileScreenshotBrowerButton::AddElementCount(1);
    // Hidden first, so the jump back to the rest pose is not seen.
    Hide(true);
    ShowButtons(true);
    if (bgMask) {
        // The mask's fade can outlast the flight: with autoHideShowDuration at 8 it takes 2
        // seconds against 1.35, and would go on lowering the alpha restored here.
        StopTweens(*bgMask);
        bgMask->color = initBgMaskColor;
    }
    if (animationRoot) {
        Transform& frame = animationRoot->Pose();
        frame.SetLocalPosition(initLocalPosition);
        frame.SetLocalScale(initLocalScale);
        frame.SetLocalRotation(noRotation);
    }
}

void MobileScreenshotAutoShow::ShowButtons(bool shown) {
    for (const Ref<SceneObject>& button : buttons)
        if (button)
            button->SetActive(shown);
}

} // namespace MobileScreenshot
