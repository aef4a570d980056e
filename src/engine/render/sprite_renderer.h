#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// Shows a picture, unlit, on its object's xy plane.
class SpriteRenderer : public Renderer {
public:
    Asset<Texture> sprite;
    Color color = colors::white;
    Vec2 size{1}; // metres
    bool facesCamera = false;

    void AddTo(View& view, const Sight& sight) override;

private:
    Asset<Material> material;

    DESCRIBE(SpriteRenderer, Renderer, sprite, color, size, facesCamera)
};

} // namespace engine
