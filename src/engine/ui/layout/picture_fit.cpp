/*
 * Keeps a rectangle's height within a fixed limit and a share of the outermost canvas, then sizes
 * an optional frame to the picture as fitted inside it.
 */
#include "engine/ui/layout/picture_fit.h"

#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/ui_image.h"

namespace engine {
namespace {

constexpr float closeEnough = 0.01f; // units

// Fit runs after each frame, so differences too small to see are left alone.
void Resize(UiRect& rect, Vec2 size) {
    if (glm::any(glm::greaterThan(glm::abs(size - rect.Size()), Vec2(closeEnough))))
        rect.SetSize(size);
}

} // namespace

float PictureFit::Height() const {
    float height = tallest;
    if (Canvas* canvas = Object().FindAbove<Canvas>())
        if (const UiRect* screen = canvas->Outermost().Get<UiRect>())
            height = std::min(height, screen->Size().y * canvasShare);
    return height;
}

Vec2 PictureFit::Shown(Vec2 room) const {
    const UiImage* image = Get<UiImage>();
    if (!image || !image->sprite)
        return room;
    const Vec2 picture(image->sprite->Size());
    if (picture.x <= 0 || picture.y <= 0)
        return room;
    // A square picture in 300 by 200 shows as 200 by 200.
    return picture * std::min(room.x / picture.x, room.y / picture.y);
}

void PictureFit::Fit() {
    UiRect* rect = Get<UiRect>();
    if (!rect)
        return;
    // This comes first, because the frame is measured from the new height.
    Resize(*rect, {rect->Size().x, Height()});
    if (frame)
        Resize(*frame, Shown(rect->Size()) + 2 * frameMargin);
}

} // namespace engine
