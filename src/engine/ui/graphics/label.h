#pragma once

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/text/typeface.h"

namespace engine {

class TextLayout;

/// A text. It breaks at "\n" and takes `<color=#RRGGBBAA>` or `<color=name>` up to `</color>`.
class Label final : public Graphic {
public:
    std::string text;
    Typeface font = Typeface::Bold;
    float fontSize = 20; // units
    Spot align;
    bool wrap = true;
    /// Makes the letters smaller where the text would not fit the rectangle.
    bool shrinkToFit = false;
    Color shadow = colors::clear;
    Vec2 shadowOffset{0, -2};
    Color outline = colors::clear;
    float outlineWidth = 2;
    /// When false, the text is shown as it stands, tags and all, as a text from outside must be.
    bool takesTags = true;

    const std::string& Text() const { return text; }
    void SetText(std::string_view newText) { text = newText; }
    /// Without its tags.
    std::string PlainText() const;
    /// The room that the text takes as it is laid out now.
    Vec2 TextSize() const;

    void Draw(Brush& brush) const override;
    std::string Summary() const override { return text; }

private:
    const TextLayout& Layout() const;

    mutable std::shared_ptr<const TextLayout> layout;

    DESCRIBE(Label, Graphic, text, font, fontSize, align, wrap, shrinkToFit, shadow, shadowOffset, outline,
             outlineWidth, takesTags, SetText)
};

} // namespace engine
