#pragma once

#include "bake/sound/recording.h"
#include "bake/sound/score.h"

namespace bake {

/// Plays a score in stereo on FluidSynth's General MIDI instruments, and lets the last notes ring.
Recording Perform(const Score& score);

} // namespace bake
