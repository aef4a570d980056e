/*
 * Sums real time over the frames in which every check point lies on screen; one frame with a point
 * outside sets the sum back to 0. Once the sum reaches the required time the frame test stops, so
 * the answer stays true until a reset. The card reads that answer through the static methods,
 * which also accept no checker.
 */
#include "promotion/items/promot_in_screen_checker.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

using namespace engine;

bool PromotInScreenChecker::HasDisplayedInScreen(const PromotInScreenChecker* checker) {
    return !checker || checker->hasDisplayedInScreen();
}

void PromotInScreenChecker::ResetCheckInScreen(PromotInScreenChecker* checker) {
    // Without check points the answer is true whatever the duration, so there is nothing to
    // restart.
    if (checker && !checker->checkPointList.empty())
        checker->currentInScreenDuration = 0;
}

bool PromotInScreenChecker::hasDisplayedInScreen() const {
    return checkPointList.empty() || currentInScreenDuration >= requireInScreenDuration;
}

bool PromotInScreenChecker::CheckInScreen(float pos, float sizeRange) {
    return 0 < pos && pos < sizeRange;
}

bool PromotInScreenChecker::CheckInScreen(const Transform* point) {
    if (!point)
        return false;
    screenSize = Input::ScreenSize();
    const Vec3 world = point->Position();
    if (parentCanvas && !parentCanvas->Outermost().inWorld) {
        // Under a screen canvas the world is the screen, in pixels from the lower left.
        screenPoint = Vec2(world);
    } else if (uiCamera) {
        const Vec4 clip = uiCamera->WorldToClip(Pixels(screenSize)) * Vec4(world, 1);
        // A point behind the camera has no positive w; dividing by it could mirror the point into
        // the visible range.
        if (clip.w <= 0)
            return false;
        // Dividing by w gives -1 to 1 across the view, which is then mapped to pixels: 0.5 on a
        // screen 1000 wide becomes (0.25 + 0.5) * 1000 = 750.
        screenPoint = (Vec2(clip) / clip.w * 0.5f + 0.5f) * screenSize;
    } else {
        return false;
    }
    return CheckInScreen(screenPoint.x, screenSize.x) && CheckInScreen(screenPoint.y, screenSize.y);
}

bool PromotInScreenChecker::CheckInScreen() {
    if (!parentCanvas && !uiCamera)
        CheckItems();
    if (!parentCanvas && !uiCamera)
        return false;
    for (const Ref<Transform>& point : checkPointList)
        if (!CheckInScreen(point.Get()))
            return false;
    return true;
}

void PromotInScreenChecker::CheckItems() {
    if (!parentCanvas)
        parentCanvas = Object().FindAbove<Canvas>();
    // A screen canvas gets no camera, as its points are already in pixels.
    if (!uiCamera && (!parentCanvas || parentCanvas->Outermost().inWorld))
        uiCamera = Camera::Main();
}

void PromotInScreenChecker::ResetItems() {
    parentCanvas = {};
    uiCamera = {};
    currentInScreenDuration = 0;
}

void PromotInScreenChecker::OnCreate() {
    CheckItems();
}

void PromotInScreenChecker::OnFrame() {
    if (hasDisplayedInScreen())
        return;
    preCheckInScreenState = CheckInScreen();
    currentInScreenDuration = preCheckInScreenState ? currentInScreenDuration + Clock::UnscaledFrameTime() : 0;
}

void PromotInScreenChecker::OnDisable() {
    // No frame runs while the card is hidden, so the time before the hide must not count towards the time after it.
    if (!hasDisplayedInScreen())
        currentInScreenDuration = 0;
}
