#pragma once

#include "engine/input/input.h"

namespace engine {

/// Follows each pointer from press to release, and calls the handlers that it meets.
class PointerRouter {
public:
    /// This frame's actions of the mouse and the fingers.
    static void DeliverFrame();
    static void Deliver(const PointerAction& action);
};

} // namespace engine
