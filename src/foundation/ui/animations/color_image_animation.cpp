/*
 * Counts an interval down each frame and, when it has run out, gives the graphic the next colour.
 */
#include "foundation/ui/animations/color_image_animation.h"

#include "engine/ui/graphics/graphic.h"

using namespace engine;

void ColorImageAnimation::OnFrame() {
    if (colors.empty() || !item)
        return;
    if (timeIntervalLeft > 0)
        timeIntervalLeft -= Clock::UnscaledFrameTime();
    if (timeIntervalLeft > 0)
        return;

    timeIntervalLeft = timeInterval;
    // The initial -1 leads to colour 0; with three colours, 2 wraps to 0.
    nowColorIndex = static_cast<int>((nowColorIndex + 1) % colors.size());
    item->color = colors[nowColorIndex];
}
