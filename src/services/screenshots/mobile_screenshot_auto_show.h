#pragma once

#include "engine/scene/scene.h"
#include "engine/tween/ease.h"
#include "services/screenshots/screenshot_data.h"

namespace engine {
class CanvasGroup;
class UiImage;
class UiRect;
} // namespace engine

namespace MobileScreenshot {

class MobileScreenshotBrowerButton;
class MobileScreenshotElement;

/// The new screenshot, framed over the darkened and paused game, straight after it is taken: kept, it shrinks, turns
/// and flies into the gallery button; discarded, its file goes and it slides away.
class MobileScreenshotAutoShow : public engine::Component {
public:
    bool enableAutoShow = true;
    /// Seconds: the automatic keep comes after twice this, the background fades in a quarter, a discard slides in half.
    float autoHideShowDuration = 2;
    float intervalLeft = 0; // seconds before the automatic keep
    engine::Ref<MobileScreenshotElement> showElement;
    float hideTweenDuration = 0.5f; // seconds of the fade of an automatic hiding
    engine::Ref<engine::CanvasGroup> canvasGroup;
    /// Seconds before it comes up; 0 or less for at once.
    float delayShow = -1;
    /// Keeps the screenshot by itself after a while, and shows no buttons.
    bool autoHide = false;
    bool setTimeScale = true;
    /// Where a kept screenshot flies; none for the gallery button that came on last.
    engine::Ref<MobileScreenshotBrowerButton> browerButton;
    float maxAnimationLocalScale = 0.25f;
    /// The frame that every animation moves.
    engine::Ref<engine::UiRect> animationRoot;
    engine::Ref<engine::UiRect> animationHidePosition;
    /// Where a kept screenshot flies when no gallery button is showing.
    engine::Ref<engine::UiRect> animationSavePosition;
    engine::Ref<engine::UiRect> animationSaveInitPosition;
    engine::Vec3 initLocalPosition{0};
    /// The keep and discard buttons.
    std::vector<engine::Ref<engine::SceneObject>> buttons;
    /// The darkening behind the frame.
    engine::Ref<engine::UiImage> bgMask;
    engine::Color initBgMaskColor{0, 0, 0, 0};
    engine::Vec3 saveAnimationDurationVector{0.4f, 0.25f, 0.75f}; // seconds of the three phases of a keep
    engine::Vec3 saveAnimationRotationValueVector{20, -45, -405}; // degrees turned in them
    engine::Ease saveMoveTweenType = engine::Ease::Linear;

    /// Shows the screenshot and answers true, or declines it; when it has shown one, it unlocks the capture as it
    /// hides.
    bool ShowWithCheck(const std::shared_ptr<ScreenshotData>& record);
    void SaveCurrentScreenshot() { BeginSaveAnimation(); }
    void DiscardCurrentScreenshot();
    void Hide(bool withoutTween);

    void BeginSaveAnimation();
    void BeginHideAnimation(bool saveFlag);
    void HideBgAndButtons();
    void EndAnimation(bool addElementFlag);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Lets the game run again when it goes while it holds the game paused.
    void GiveBackPause();
    void ShowButtons(bool shown);
    void FadeOut();

    engine::Vec3 initLocalScale{0};
    /// From a screenshot that it took until it hides.
    bool isShowing = false;

    DESCRIBE(MobileScreenshotAutoShow, Component, enableAutoShow, autoHideShowDuration, intervalLeft, showElement,
             hideTweenDuration, canvasGroup, delayShow, autoHide, setTimeScale, browerButton, maxAnimationLocalScale,
             animationRoot, animationHidePosition, animationSavePosition, animationSaveInitPosition, initLocalPosition,
             initLocalScale, buttons, bgMask, initBgMaskColor, saveAnimationDurationVector,
             saveAnimationRotationValueVector, saveMoveTweenType, isShowing, SaveCurrentScreenshot,
             DiscardCurrentScreenshot, Hide)
};

} // namespace MobileScreenshot
