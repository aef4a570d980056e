#pragma once

#include "engine/core/node.h"

#include <vector>

namespace engine {

/// A smooth line through keys that never overshoots them, level beyond its ends. Written `[[0, 0], [0.7, 1.1], [1,
/// 1]]`.
struct Curve {
    std::vector<Vec2> keys; // x rising

    /// 0 without keys.
    float At(float x) const;
};

/// Colours along 0 to 1. Written `[[0, red], [1, "#0000FF"]]`.
struct Gradient {
    struct Stop {
        float position = 0;
        Color color;
    };
    std::vector<Stop> stops; // positions rising

    /// White without stops.
    Color At(float position) const;
};

void ReadValue(const Node& node, Curve& curve);
void ReadValue(const Node& node, Gradient& gradient);
Node WriteValue(const Curve& curve);
Node WriteValue(const Gradient& gradient);

} // namespace engine
