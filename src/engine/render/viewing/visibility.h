#pragma once

#include "engine/render/image.h"

namespace engine {

class MeshRenderer;

/// Tells objects when they come into a camera's view and when they leave it, whether or not frames are drawn. Only
/// the renderers that ask for it are looked at, so a town costs nothing.
class Visibility {
public:
    static void Watch(MeshRenderer& renderer);
    /// For the engine, once a frame.
    static void Update(Pixels screenSize);
};

} // namespace engine
