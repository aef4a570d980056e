#pragma once

#include <functional>

namespace platform {

/// Calls back on a later frame, after so many unscaled seconds, whatever scene runs then. Calls that are due in the
/// same frame keep their order.
void CallLater(float seconds, std::function<void()> callback);

} // namespace platform
