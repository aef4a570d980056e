#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/scene.h"

namespace MobileScreenshot {

/// The gallery button, with a badge that counts the screenshots kept since the gallery was last opened.
class MobileScreenshotBrowerButton : public engine::Component {
public:
    /// The badge's count of new screenshots.
    static inline engine::PerRun<int> elementCount;

    /// Stores the count of new screenshots and redraws the badge.
    static void FreshElementCount(int count);

    DESCRIBE(MobileScreenshotBrowerButton, Component, elementCount)
};

} // namespace MobileScreenshot
