/*
 * Draws a text from a layout that is kept between calls and made anew only when something it
 * depends on has changed.
 */
#include "engine/ui/graphics/label.h"

#include "engine/core/text.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

std::string Label::PlainText() const {
    std::u32string plain;
    for (const Letter& letter : takesTags ? ReadTagged(text) : ReadPlain(text))
        plain += letter.code;
    return FromCharacters(plain);
}

Vec2 Label::TextSize() const {
    return Layout().Size();
}

void Label::Draw(Brush& brush) const {
    const TextLayout& set = Layout();
    const Vec2 origin = Rectangle().Area().min;
    const float rim = outline.a > 0 ? outlineWidth : 0;
    // Shadow, outline and text are drawn in this order, each over the last. Only the text takes
    // tags, so a color tag leaves the other two alone.
    set.Draw(brush, origin + shadowOffset, {.color = shadow.WithAlpha(shadow.a * color.a), .outline = rim});
    set.Draw(brush, origin, {.color = outline.WithAlpha(outline.a * color.a), .outline = rim});
    set.Draw(brush, origin, {.color = color, .takesTags = takesTags});
}

const TextLayout& Label::Layout() const {
    TextLayout::Request request{text, font, fontSize, Rectangle().Size(), align.share, wrap, shrinkToFit, takesTags};
    // Comparing whole requests lets fields be set directly, with no call to mark a change. Colors
    // are not part of it and cost no new layout.
    if (!layout || layout->AsRequested() != request)
        layout = std::make_shared<TextLayout>(std::move(request));
    return *layout;
}

} // namespace engine
