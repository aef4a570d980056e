#pragma once

#include "engine/scene/scene.h"
#include "services/screenshots/screenshot_data.h"

namespace MobileScreenshot {

/// One page of the gallery, or the picture of the preview.
class MobileScreenshotElement : public engine::Component {
public:
    /// The record it shows.
    std::shared_ptr<ScreenshotData> data;

    DESCRIBE(MobileScreenshotElement, Component, data)
};

} // namespace MobileScreenshot
