#pragma once

#include "engine/render/texture.h"
#include "engine/ui/layout/rect.h"
#include "engine/ui/text/typeface.h"

namespace engine {

/// One letter, rendered into a texture that it shares with many others.
struct Glyph {
    Asset<Texture> texture;
    /// In pixels from the pen, which stands on the baseline.
    Rect area;
    Rect uv;
};

/// The run's font files. A letter that a typeface lacks comes from the fallback font.
class Fonts {
public:
    static constexpr int largestSize = 256; // pixels

    /// How far the letter moves the pen towards the next, as a share of the font size.
    static float Advance(Typeface typeface, char32_t letter, char32_t next);
    /// The letter at that size in pixels, grown all round by `outline` pixels.
    static Glyph Render(Typeface typeface, char32_t letter, int size, float outline = 0);
};

} // namespace engine
