#include "engine/ui/graphics/overlay.h"

#include "engine/input/input.h"
#include "engine/ui/graphics/brush.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

Rect Overlay::Screen() const {
    return {Vec2(0), Input::ScreenSize()};
}

void Overlay::Fill(Rect area, Color color, const Asset<Texture>& texture) {
    Brush(list).Rectangle(texture, area, color);
}

void Overlay::Write(std::string_view text, Rect area, float fontSize, Color color, Spot align) {
    Brush brush(list);
    const TextLayout layout({std::string(text), Typeface::Bold, fontSize, area.Size(), align.share});
    layout.Draw(brush, area.min, {.color = color, .takesTags = true});
}

} // namespace engine
