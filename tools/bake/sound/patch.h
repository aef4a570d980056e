#pragma once

#include "bake/sound/recording.h"
#include "engine/core/node.h"

namespace bake {

/// Mixes the layers of a file of content/audio, in the language of docs/sound.md. Throws ContentError.
Recording RenderPatch(const engine::Node& patch);

} // namespace bake
