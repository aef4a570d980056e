#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/scene.h"

namespace engine {
class Label;
class UiRect;
} // namespace engine

namespace MobileScreenshot {

/// The gallery button, with a badge that counts the screenshots kept since the gallery was last opened. The count is
/// stored, so it outlives the run.
class MobileScreenshotBrowerButton : public engine::Component {
public:
    static constexpr std::string_view countKey = "MobileScreenshotBrowerButton_ElementCount";

    /// The badge, scaled to show and hide it.
    engine::Ref<engine::Transform> dotFlag;
    engine::Ref<engine::Label> targetElementCountText;
    /// Where a kept screenshot flies; none for the button's own rectangle.
    engine::Ref<engine::UiRect> rootTransform;

    /// The button that came on last, if it is still there.
    static engine::Ref<MobileScreenshotBrowerButton> Instance() { return _instance; }

    /// Sets, stores and redraws the count; below 0 counts as 0.
    static void FreshElementCount(int count);
    /// Stops at the largest count.
    static void AddElementCount(int count);
    static void ClearElementCount() { FreshElementCount(0); }
    /// The stored count; below 0 counts as 0.
    static int GetElementCount();
    static void SetElementCount(int count);

    /// The badge's count; read from the stored setting when first needed and whenever a button comes on.
    static inline engine::PerRun<int> elementCount{[](int& count) { count = GetElementCount(); }};

    /// Redraws this button's badge, with its little springs unless told otherwise.
    void FreshElementCount(bool withoutTween);
    /// Opens the gallery at the newest screenshot.
    void ShowScreenshotBrowser();
    /// Opens the gallery at the newest of those that were there before the ones the badge counts.
    void ShowScreenshotBrowserWithIndex();

private:
    void OnCreate() override;
    void OnEnable() override;

    static inline engine::StaticRef<MobileScreenshotBrowerButton> _instance;

    DESCRIBE(MobileScreenshotBrowerButton, Component, _instance, elementCount, dotFlag, targetElementCountText,
             rootTransform, ShowScreenshotBrowser, ShowScreenshotBrowserWithIndex, GetElementCount)
};

} // namespace MobileScreenshot
