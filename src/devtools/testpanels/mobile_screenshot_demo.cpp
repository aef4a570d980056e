/*
 * Hands each capture request to the scene's MobileScreenshotManager, together with the button that
 * belongs to it, and keeps a clock label running. The manager is looked up anew for every request,
 * and without one the request does nothing.
 */
#include "devtools/testpanels/mobile_screenshot_demo.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/ui/graphics/label.h"
#include "services/links/exit_game.h"
#include "services/screenshots/mobile_screenshot_manager.h"

using namespace engine;

namespace MobileScreenshot {

// Padding keeps the width constant: 9:05:07 and 42 milliseconds give "09:05:07  042".
std::string MobileScreenshotDemo::ClockText() {
    const LocalTime now = Clock::Now();
    return fmt::format("{:02}:{:02}:{:02}  {:03}", now.hour, now.minute, now.second, Clock::Millisecond());
}

void MobileScreenshotDemo::OnFrame() {
    if (timeText)
        timeText->SetText(ClockText());
    if (Input::WasReleased(Input::backKey))
        ExitGame::QuitGame();
}

void MobileScreenshotDemo::GetScreenshot() {
    if (const Ref<MobileScreenshotManager> manager = MobileScreenshotManager::Instance())
        manager->GetScreenshot(screenshotUIButton.Get(), nullptr);
}

void MobileScreenshotDemo::GetScreenshotWithSingleCamera(int index) {
    const Ref<MobileScreenshotManager> manager = MobileScreenshotManager::Instance();
    if (!manager)
        return;
    // The size is cast to int so that the comparison is signed. An empty list refuses every index,
    // 0 included. Without a manager the method has already returned, so no error is logged then.
    if (index < 0 || index >= static_cast<int>(cameraList.size())) {
        LogError("No camera at index {0} of {1}", index, cameraList.size());
        return;
    }
    manager->GetScreenshot(cameraList[index].Get(), screenshotSingleCameraButton.Get());
}

void MobileScreenshotDemo::GetScreenshotWithCameraList() {
    if (const Ref<MobileScreenshotManager> manager = MobileScreenshotManager::Instance())
        manager->GetScreenshot(cameraList, screenshotCameraListButton.Get());
}

void MobileScreenshotDemo::ClearAllScreenshots() {
    if (const Ref<MobileScreenshotManager> manager = MobileScreenshotManager::Instance())
        manager->ClearAllScreenshots();
}

} // namespace MobileScreenshot
