#pragma once

#include "bake/city/geometry/grid.h"
#include "bake/city/scenery/scenery.h"

namespace city {

/// Knows, for every ray of the sun, how high up the town first stops it.
class SunShadow {
public:
    SunShadow(const Scenery& scenery, Area bounds);

    bool IsLit(Vec3 point) const;
    /// Gives the vertices of standing things their share of sunlight, and darkens them towards the ground.
    void Shade(Scenery& scenery, const TownPlan& plan) const;

private:
    float SunlightAround(Vec3 point) const;

    Grid<float> stopHeights; // by where the ray would meet height 0
};

/// Calls `visit(a, b, c)` for the triangles of everything that stands in the way of the light.
void ForEachShadowCaster(const Scenery& scenery, auto visit) {
    for (const auto& [layer, seen, anchor, face] : scenery.pieces)
        if ((layer == Layer::Standing || layer == Layer::Landscape) && seen.Includes(Range::near))
            for (size_t last = 2; last < face.corners.size(); ++last)
                visit(face.corners[0].position, face.corners[last - 1].position, face.corners[last].position);
}

} // namespace city
