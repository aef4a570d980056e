#pragma once

#include "engine/core/enums.h"

namespace PromotSystem {

/// The way a list or a row runs.
enum class Axis { Horizontal, Vertical };
BOOST_DESCRIBE_ENUM(Axis, Horizontal, Vertical)

inline int Index(Axis axis) {
    return axis == Axis::Vertical;
}

} // namespace PromotSystem
