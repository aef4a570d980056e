#pragma once

#include "engine/tween/tween.h"

/// One tween from the first colour through all the others, so that the whole way can loop. Each step is eased.
engine::Tween TweenThroughColors(const engine::Entity& target, std::vector<engine::Color> path, float stepSeconds,
                                 engine::Ease ease, std::function<void(engine::Color)> show);
