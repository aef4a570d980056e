#pragma once

#include "bake/city/geometry/path.h"

#include <array>
#include <memory>

struct GEOSGeom_t;

namespace city {

/// A rectangle of the map whose sides run east and north.
struct Area {
    Vec2 low{0};
    Vec2 high{0};

    Vec2 Center() const { return (low + high) / 2.0f; }
    Vec2 Size() const { return high - low; }
    bool Contains(Vec2 point) const { return glm::clamp(point, low, high) == point; }
    std::vector<Vec2> Corners() const { return Pose{Center()}.Rectangle(Size()); }
};

/// Any part of the map: it may be empty, lie in several pieces and have holes.
class Region {
public:
    Region();
    explicit Region(const std::vector<Vec2>& corners);
    explicit Region(Area area) : Region(area.Corners()) {}

    /// A band with square ends.
    static Region Along(const Path& path, float width);
    static Region UnionOf(const std::vector<Region>& regions);

    Region operator|(const Region& other) const;
    Region operator&(const Region& other) const;
    Region operator-(const Region& other) const;
    /// With rounded corners; a negative margin shrinks it.
    Region Grown(float margin) const;
    /// With fewer corners, none of its edges having moved by more than the tolerance.
    Region Simplified(float tolerance) const;

    bool IsEmpty() const;
    Area Bounds() const;
    /// Each runs clockwise.
    std::vector<std::array<Vec2, 3>> Triangles() const;
    /// Closed paths that have the region on their right.
    std::vector<Path> Outlines() const;

private:
    /// Takes the shape over, keeping only its pieces that have an area.
    explicit Region(GEOSGeom_t* made);

    std::shared_ptr<GEOSGeom_t> shape;
};

} // namespace city
