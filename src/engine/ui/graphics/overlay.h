#pragma once

#include "engine/render/texture.h"
#include "engine/ui/layout/rect.h"

namespace engine {

class DrawList;

/// What OnOverlay draws with: over all canvases, in pixels from the lower left, taking no input.
class Overlay {
public:
    explicit Overlay(DrawList& list) : list(list) {}

    Rect Screen() const;
    /// Without a texture, a plain rectangle.
    void Fill(Rect area, Color color, const Asset<Texture>& texture = nullptr);
    void Write(std::string_view text, Rect area, float fontSize, Color color, Spot align = {{0, 1}});

private:
    DrawList& list;
};

} // namespace engine
