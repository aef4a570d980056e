#pragma once

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Sight;
struct View;

/// Something that cameras draw.
class Renderer : public Component {
public:
    /// Adds to the view whatever of it is in sight.
    virtual void AddTo(View& view, const Sight& sight) = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    DESCRIBE(Renderer, Component)
};

} // namespace engine
