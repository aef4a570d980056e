#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// The soft shadow of a vehicle or a person, whose body it takes for a box that stands on the ground.
class GroundShadow : public Renderer {
public:
    Vec3 size{1};
    Vec3 center{0, 0.5f, 0};
    bool round = false;

    void AddTo(View& view, const Sight& sight) override;

private:
    Asset<Material> material;

    DESCRIBE(GroundShadow, Renderer, size, center, round)
};

} // namespace engine
