#pragma once

#include "playtest/members.h"

namespace playtest {

/// Where to click the first control that is bound to the operation, or else whose own component of that class takes
/// the click. With a text, the control must show it or be named so. None when no such control can be clicked now.
std::optional<engine::Vec2> FindControl(const MemberName& operation, const std::optional<std::string>& text = {});

/// "Class.Operation" for every control that can be clicked now, in scene order; on request with its label or name.
std::vector<std::string> ListControls(bool withTexts);

/// Where to click each control that can be clicked now, in scene order.
std::vector<engine::Vec2> ControlPoints();

} // namespace playtest
