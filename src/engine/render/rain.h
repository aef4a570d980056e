#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// Rain that falls around whichever camera looks, for as long as it runs.
class Rain : public Renderer {
public:
    void AddTo(View& view, const Sight& sight) override;

private:
    Asset<Material> material;

    DESCRIBE(Rain, Renderer)
};

} // namespace engine
