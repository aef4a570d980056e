#pragma once

#include "engine/core/curve.h"

namespace bake {

/// A value over a sound's seconds: one number, or the keys of a curve.
struct Contour : engine::Curve {
    Contour(float value = 0) : Curve{{{0, value}}} {}
};

inline void ReadValue(const engine::Node& node, Contour& contour) {
    if (node.IsScalar() || node.Items().empty())
        contour = node.As<float>();
    else
        contour.keys = node.As<engine::Curve>().keys;
}

} // namespace bake
