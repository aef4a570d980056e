#pragma once

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"

namespace engine {
class Label;
} // namespace engine

namespace MobileScreenshot {

/// A test panel that takes screenshots of the screen, of one camera or of several, and clears them, under a clock
/// that shows the milliseconds.
class MobileScreenshotDemo : public engine::Component {
public:
    engine::Ref<engine::Button> screenshotSingleCameraButton;
    engine::Ref<engine::Button> screenshotCameraListButton;
    engine::Ref<engine::Button> screenshotUIButton;
    std::vector<engine::Ref<engine::Camera>> cameraList;
    engine::Ref<engine::Label> timeText;

    void GetScreenshot();
    /// An index outside the list captures nothing.
    void GetScreenshotWithSingleCamera(int index);
    void GetScreenshotWithCameraList();
    void ClearAllScreenshots();

    /// The local time as "hh:mm:ss", two blanks and the milliseconds in three digits.
    static std::string ClockText();

private:
    void OnFrame() override;

    DESCRIBE(MobileScreenshotDemo, Component, screenshotSingleCameraButton, screenshotCameraListButton,
             screenshotUIButton, cameraList, timeText, GetScreenshot, GetScreenshotWithSingleCamera,
             GetScreenshotWithCameraList, ClearAllScreenshots)
};

} // namespace MobileScreenshot
