/*
 * Keeps the badge's number in step between the stored setting, the count of this run and the label
 * on screen. The static functions change the number, store it and then have the button that came
 * on last redraw itself; with no button there the number is still kept. The two FreshElementCount
 * overloads differ by argument type: an int sets the count, a bool redraws and says whether to
 * skip the tweens.
 */
#include "services/screenshots/mobile_screenshot_brower_button.h"

#include "engine/storage/stored_settings.h"
#include "engine/tween/pose_tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/label.h"
#include "services/screenshots/mobile_screenshot_manager.h"

#include <limits>

using namespace engine;

namespace MobileScreenshot {
namespace {

constexpr float hideTime = 0.2f;   // seconds
constexpr float pulseScale = 1.2f; // at the height of a pulse
constexpr float pulseTime = 0.2f;  // seconds each way
constexpr float springTime = 0.5f; // seconds

bool IsAbout(Vec3 a, Vec3 b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-5f));
}

} // namespace

void MobileScreenshotBrowerButton::OnCreate() {
    if (!rootTransform)
        rootTransform = Get<UiRect>();
    if (auto* button = Get<Button>())
        button->onClick.Add(this, &MobileScreenshotBrowerButton::ShowScreenshotBrowser);
}

void MobileScreenshotBrowerButton::OnEnable() {
    _instance = this;
    *elementCount = GetElementCount();
    FreshElementCount(true);
}

int MobileScreenshotBrowerButton::GetElementCount() {
    return std::max(0, StoredSettings::Int(countKey, 0));
}

void MobileScreenshotBrowerButton::SetElementCount(int count) {
    StoredSettings::SetInt(countKey, count);
}

void MobileScreenshotBrowerButton::FreshElementCount(int count) {
    *elementCount = std::max(0, count);
    SetElementCount(*elementCount);
    if (_instance)
        _instance->FreshElementCount(false);
}

void MobileScreenshotBrowerButton::AddElementCount(int count) {
    // Added in 64 bits, so the largest int plus 1 is cut back to the largest int and does not
    // overflow.
    const int64_t sum = static_cast<int64_t>(*elementCount) + count;
    FreshElementCount(static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max())));
}

void MobileScreenshotBrowerButton::FreshElementCount(bool withoutTween) {
    if (targetElementCountText)
        targetElementCountText->SetText(std::to_string(*elementCount));
    if (!dotFlag)
        return;

    Transform& dot = *dotFlag;
    // A pulse cut short leaves a scale such as 1.1, which fails the test for 1 below. The dot then
    // springs back to 1, where a new pulse would have started from 1.1 and ended there.
    StopTweens(dot);
    if (*elementCount <= 0) {
        if (withoutTween)
            dot.SetLocalScale(Vec3(0));
        else
            TweenScale(dot, Vec3(0), hideTime).Unscaled();
    } else if (withoutTween) {
        dot.SetLocalScale(Vec3(1));
    } else if (IsAbout(dot.LocalScale(), Vec3(1))) {
        TweenScale(dot, Vec3(pulseScale), pulseTime).Passes(2, LoopKind::BackAndForth).Unscaled();
    } else {
        TweenScale(dot, Vec3(1), springTime).Eased(Ease::BackOut).Unscaled();
    }
}

void MobileScreenshotBrowerButton::ShowScreenshotBrowser() {
    if (auto manager = MobileScreenshotManager::Instance())
        manager->Show(0);
}

void MobileScreenshotBrowerButton::ShowScreenshotBrowserWithIndex() {
    // The count is read before Show sets it to 0. The list starts with the newest, so after 3 kept
    // screenshots index 3 is the first older one.
    if (auto manager = MobileScreenshotManager::Instance())
        manager->Show(*elementCount);
}

} // namespace MobileScreenshot
