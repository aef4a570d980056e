#pragma once

#include "bake/sound/recording.h"
#include "engine/core/node.h"

namespace bake {

/// Sends a recording through the list of effects that a patch or a layer gives under `through`. A seamless one is
/// treated as a circle, so that its end still meets its beginning.
void ApplyEffects(const engine::Node& owner, Recording& recording, bool seamless);

} // namespace bake
