#pragma once

#include "engine/scene/scene.h"
#include "services/screenshots/screenshot_data.h"

namespace MobileScreenshot {

/// The gallery: the screenshots page by page, newest first.
class MobileScreenshotScrollView : public engine::Component {
public:
    /// Keep the game paused while the gallery is up.
    bool setTimeScale = true;
    /// The records, as the manager last handed them over.
    ScreenshotDataList dataList;

    /// Shows the records from that page on; a negative index keeps the current page.
    void Load(const ScreenshotDataList& records, int index);

    DESCRIBE(MobileScreenshotScrollView, Component, setTimeScale, dataList)
};

} // namespace MobileScreenshot
