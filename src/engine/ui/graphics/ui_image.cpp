/*
 * Draws a sprite, or a plain coloured rectangle, in one of three ways. Draw first finds the shown
 * area, then sends a partly filled round image to DrawSectors, a sprite with a border to
 * DrawSlices, and the rest out as a single rectangle. Positions and texture coordinates are both
 * taken from shares of the area, so a partial fill cuts the picture off instead of squeezing it.
 * The sliced form differs: it lays the whole sprite out anew within the filled part.
 */
#include "engine/ui/graphics/ui_image.h"

#include "engine/ui/graphics/brush.h"

namespace engine {
namespace {

/// Keeps a repeating texture's opposite edge from bleeding in.
Rect InsideTexels(const Asset<Texture>& texture) {
    // Half a texel in shares of the texture: 100 by 50 pixels give (0.005, 0.01).
    const Vec2 half = texture ? 0.5f / Vec2(texture->Size()) : Vec2(0);
    // The rectangle is upside down on purpose, so that At() of the lower edge gives a v near 1 and
    // of the upper edge one near 0.
    return {{half.x, 1 - half.y}, {1 - half.x, half.y}};
}

} // namespace

void UiImage::TakeNativeSize() {
    if (sprite)
        Rectangle().SetSize(Vec2(sprite->Size()) / density);
}

void UiImage::Draw(Brush& brush) const {
    const Rect area = ShownArea();
    const bool isRound = fill == Fill::Clockwise || fill == Fill::CounterClockwise;
    if (isRound && fillAmount < 1)
        return DrawSectors(brush, area);

    // The first four fills stand in the same order as Flow, which the cast relies on. A full round
    // fill has no Flow, and any direction gives it the whole area.
    const Anchor band = Band(isRound ? Flow::LeftToRight : static_cast<Flow>(fill), 0, Saturate(fillAmount));
    const Rect filled{area.At(band.min), area.At(band.max)};
    const Rect uv = InsideTexels(sprite);
    if (sprite && border.Total() != Vec2(0))
        DrawSlices(brush, filled);
    else
        brush.Rectangle(sprite, filled, color, {uv.At(band.min), uv.At(band.max)});
}

Rect UiImage::ShownArea() const {
    const Rect area = Rectangle().Area();
    if (!keepAspect || !sprite)
        return area;
    // The smaller ratio wins, so the picture fits both ways: 50 by 50 pixels in an area of 200 by
    // 100 give ratios 4 and 2, and so a centred 100 by 100.
    const Vec2 ratio = area.Size() / Vec2(sprite->Size());
    const Vec2 half = Vec2(sprite->Size()) * std::min(ratio.x, ratio.y) / 2.0f;
    return {area.Center() - half, area.Center() + half};
}

void UiImage::DrawSlices(Brush& brush, Rect area) const {
    // Where the rim does not fit, all of it shrinks alike, so that round corners stay round. The middle is squeezed
    // to half at most, as it would otherwise be drawn from a blurred, smaller copy of the sprite.
    const Vec2 room = area.Size() / Blend(border.Total(), Vec2(sprite->Size()) / density, 0.5f);
    const float shrink = Saturate(std::min(room.x, room.y));
    const Vec2 low{border.left, border.bottom};
    const Vec2 high{border.right, border.top};
    // Turns units into shares of the sprite: at density 2, a border of 10 units on a sprite 100
    // pixels wide is 20 pixels, or 0.2.
    const Vec2 perUnit = density / Vec2(sprite->Size());
    const Rect uv = InsideTexels(sprite);

    const Vec2 cuts[] = {area.min, area.min + low * shrink, area.max - high * shrink, area.max};
    // These cuts ignore `shrink`, so a shrunken rim still shows its whole part of the sprite.
    const Vec2 uvCuts[] = {uv.min, Brush::wholeTexture.At(low * perUnit), Brush::wholeTexture.At(1.0f - high * perUnit),
                           uv.max};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            brush.Rectangle(sprite, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, color,
                            {{uvCuts[x].x, uvCuts[y].y}, {uvCuts[x + 1].x, uvCuts[y + 1].y}});
}

void UiImage::DrawSectors(Brush& brush, Rect area) const {
    const Rect uv = InsideTexels(sprite);
    const auto cornerAt = [&](Vec2 share) { return Brush::Corner{area.At(share), uv.At(share)}; };
    const auto rimAt = [&](float turns) {
        const float angle = glm::radians(fill == Fill::Clockwise ? 360 * turns : -360 * turns);
        // Sine for x and cosine for y make zero point up and growing angles run clockwise.
        const Vec2 outward{std::sin(angle), std::cos(angle)};
        // Dividing by the longer component pushes the point from the circle out to the edge of the
        // square: an eighth of a turn clockwise lands on (1, 1), the upper right corner.
        return cornerAt(0.5f + 0.5f * outward / std::max(std::abs(outward.x), std::abs(outward.y)));
    };

    constexpr float eighth = 0.125f; // of a turn: no sector spans a corner
    // A fill of 0.3 gives sectors ending at 0.125, 0.25 and 0.3; a fill of zero draws nothing.
    for (float from = 0; from < fillAmount; from += eighth) {
        const Brush::Corner sector[] = {cornerAt(Vec2(0.5f)), rimAt(from), rimAt(std::min(from + eighth, fillAmount))};
        brush.Polygon(sprite, sector, color);
    }
}

} // namespace engine
