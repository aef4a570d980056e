#pragma once

#include "bake/city/scenery/works.h"

namespace city {

/// Lays flat things on the ground, bending them where the slope changes.
class Paver {
public:
    /// `lift` is in metres above the road.
    Paver(Works& works, const Surface& surface, float lift, Seen seen)
        : works(works), surface(surface), lift(lift), seen(seen) {}

    /// The same paver, for what wheels and people stand on.
    Paver Bearing() const;

    /// A convex, clockwise polygon. A corner's y adds to the lift.
    void Lay(const std::vector<Vec3>& corners) const;
    void Lay(const std::vector<Vec2>& corners) const;
    void Lay(const Region& region) const;
    /// The strip between two parallels of a path, each given as metres to the right and metres up.
    void Band(const Path& path, Vec2 left, Vec2 right) const;
    void Line(const Path& path, float width) const;

private:
    void Add(const std::vector<Vec3>& corners) const;

    Works& works;
    const Surface& surface;
    float lift;
    Seen seen;
    bool bears = false;
};

} // namespace city
