#pragma once

#include "engine/render/bounds.h"
#include "engine/render/image.h"

#include <array>

namespace engine {

class Camera;

/// The part of the world that a camera sees in this frame.
class Sight {
public:
    Sight(const Camera& camera, Pixels screenSize);

    Vec3 Eye() const { return eye; }
    Quat Rotation() const;
    bool ShowsLayer(int layer) const;
    /// May also say yes to a box that lies just outside a corner of the view.
    bool Sees(const Bounds& bounds, int layer) const;

private:
    const Camera& camera;
    Vec3 eye;
    std::array<Vec4, 6> sides; // planes that face inwards
};

} // namespace engine
