#pragma once

#include "engine/render/texture.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

/// A picture tinted by its colour, or without a sprite a plain rectangle.
class UiImage final : public Graphic {
public:
    /// The way in which it appears as `fillAmount` grows. The round ones start at twelve o'clock.
    enum class Fill { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };
    BOOST_DESCRIBE_NESTED_ENUM(Fill, LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise)

    Asset<Texture> sprite;
    /// Pixels of the sprite to a unit; it sets the native size and the size of the border.
    float density = 1;
    /// In units: the rim that keeps its size while the middle stretches.
    Edges border;
    bool keepAspect = false;
    Fill fill = Fill::LeftToRight;
    float fillAmount = 1;

    UiImage() { takesPointer = true; }

    /// Gives the rectangle the sprite's size; without a sprite it does nothing.
    void TakeNativeSize();
    void Draw(Brush& brush) const override;

private:
    Rect ShownArea() const;
    void DrawSlices(Brush& brush, Rect area) const;
    void DrawSectors(Brush& brush, Rect area) const;

    DESCRIBE(UiImage, Graphic, sprite, density, border, keepAspect, fill, fillAmount)
};

} // namespace engine
