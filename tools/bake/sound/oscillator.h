#pragma once

#include "bake/sound/recording.h"
#include "engine/core/node.h"
#include "engine/core/random.h"

namespace bake {

/// The plain tone or noise of a layer that has a `wave`, with its pitch multiplied by `detune`.
Recording Oscillate(const engine::Node& layer, size_t length, float detune, engine::Random& random);

} // namespace bake
