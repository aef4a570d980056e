#pragma once

#include "engine/scene/scene.h"
#include "services/screenshots/screenshot_data.h"

namespace MobileScreenshot {

/// The picture just taken, shown over the paused game with buttons to keep or discard it.
class MobileScreenshotAutoShow : public engine::Component {
public:
    /// Whether the preview is used at all.
    bool enableAutoShow = true;
    /// Keep the game paused while the preview is up.
    bool setTimeScale = true;

    /// Shows the record and true, when the preview will later end the capture through the manager's
    /// UnlockScreenshotProcess; false when it declines (switched off, or an empty record).
    bool ShowWithCheck(const std::shared_ptr<ScreenshotData>& record);

    DESCRIBE(MobileScreenshotAutoShow, Component, enableAutoShow, setTimeScale)
};

} // namespace MobileScreenshot
