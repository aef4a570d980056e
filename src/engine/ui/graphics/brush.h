#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/layout/rect.h"

namespace engine {

/// What a graphic draws with, in the space of its own object. It places, tints and clips.
class Brush {
public:
    struct Corner {
        Vec2 position{0};
        Vec2 uv{0};
    };

    /// The top of a texture is at v = 0.
    static constexpr Rect wholeTexture{{0, 1}, {1, 0}};

    explicit Brush(DrawList& list) : list(&list) {}

    /// From the object's space to that of the draw list.
    Mat4 placement{1};
    Vec4 tint{1};
    /// Pixels to a unit of the draw list: 1 on the screen.
    float resolution = 1;

    float PixelsPerUnit() const { return resolution * glm::length(Vec2(placement[1])); }
    /// The nearest point that lies on the corner of a pixel; the point itself under a rotation.
    Vec2 Snapped(Vec2 point) const;
    bool ShowsNothing() const;

    /// From now on only what lies inside the convex outline is drawn.
    void ClipTo(std::span<const Vec2> outline);
    void Polygon(const Asset<Texture>& texture, std::span<const Corner> corners, Color color);
    void Rectangle(const Asset<Texture>& texture, Rect area, Color color, Rect uv = wholeTexture);

private:
    Vec2 Placed(Vec2 point) const { return placement * Vec4(point, 0, 1); }
    float Handedness() const { return glm::determinant(glm::mat2(placement)); }

    DrawList* list;
    /// A point p is kept where dot(edge, (p, 1)) >= 0 for all of them.
    std::vector<Vec3> edges;
};

} // namespace engine
