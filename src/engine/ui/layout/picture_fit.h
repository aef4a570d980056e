#pragma once

#include "engine/ui/ui_rect.h"

namespace engine {

/// For an image that keeps its picture's shape: makes its rectangle as tall as its canvas has room for, keeping its
/// width, and fits a frame round the picture as it is shown, or round the whole rectangle while there is none. So a
/// tall screenshot on a tall screen is shown tall, and a wide one wide, each in a frame of its own shape.
class PictureFit final : public Component {
public:
    /// Sized to the picture, and centred on it.
    Ref<UiRect> frame;
    float frameMargin = 10;    // units round the picture
    float tallest = 560;       // units
    float canvasShare = 0.66f; // of the outermost canvas's height

    /// Does it now, for whoever cannot wait for the frame's end.
    void Fit();

private:
    void OnEnable() override { Fit(); }
    void OnAfterFrame() override { Fit(); }
    float Height() const;
    /// The size of the picture within the rectangle.
    Vec2 Shown(Vec2 room) const;

    DESCRIBE(PictureFit, Component, frame, frameMargin, tallest, canvasShare, Fit)
};

} // namespace engine
