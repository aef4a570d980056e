#pragma once

#include "playtest/values.h"

namespace playtest {

// Commands for the controls of the test panels.

/// `press-overlay LABEL`: clicks the button or toggle of that label that the overlay pass drew.
void PressOverlay(Playthrough& play, Arguments& arguments);
/// `type NAME TEXT`: clicks the input field whose object is NAME, clears it, types TEXT a character a frame and
/// presses Return.
void Type(Playthrough& play, Arguments& arguments);
/// `shader-level N`: before `start`, the graphics level that the platform reports.
void SetShaderLevel(Playthrough& play, Arguments& arguments);
/// `hand-over`: with a window, the person at it plays on until closing it.

} // namespace playtest
