#pragma once

#include "playtest/arguments.h"

namespace playtest {

class Playthrough;

/// `drag-over CLASS X Y DX DY SECONDS [HOLD]`: a finger drags across the rectangle of the first running CLASS, in
/// shares of its size from its lower left corner, stays HOLD seconds where it ends, and lifts.
void DragOver(Playthrough& play, Arguments& arguments);

} // namespace playtest
