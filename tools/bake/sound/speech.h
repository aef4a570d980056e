#pragma once

#include "bake/sound/recording.h"
#include "engine/core/node.h"

namespace bake {

/// The words of a layer that has a `say`, spoken by eSpeak NG.
Recording Speak(const engine::Node& layer);

} // namespace bake
