/*
 * Builds one linear tween and splits its progress into equal steps between neighbouring colours.
 */
#include "driving/world/scenery/color_path.h"

using namespace engine;

Tween TweenThroughColors(const Entity& target, std::vector<Color> path, float stepSeconds, Ease ease,
                         std::function<void(Color)> show) {
    const int steps = static_cast<int>(path.size()) - 1;
    const Tween::Motion motion = [=](float progress) {
        // At progress 1 the product equals steps, so the cap keeps path[step + 1] in range. With
        // three colours, 0.75 gives step 1, half done.
        const int step = std::min(Truncate(progress * steps), steps - 1);
        show(Blend(path[step], path[step + 1], Progress(ease, progress * steps - step)));
    };
    return Tween(target, stepSeconds * steps, [=](bool) { return motion; }).Eased(Ease::Linear);
}
