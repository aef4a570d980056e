#pragma once

#include "bake/city/scenery/mason.h"

namespace city {

/// One building, with everything drawn from its style. Its front is at z = 0 and it stands behind that.
class Building {
public:
    Building(Works& works, const PlannedBuilding& planned);

    /// With its trimmings and its collider, to be seen from as far as `farthest`.
    void Build(Range farthest) const;
    /// The bare shape, for far away.
    void Sketch() const;

private:
    void BuildWalls(const Mason& builder) const;
    void BuildRoof(const Mason& builder) const;
    void BuildPitchedRoof(const Mason& builder, Area base, Vec2 inset, float rise) const;
    void Trim(const Mason& builder) const;
    void AddAwning(const Mason& builder) const;
    void AddPorch(const Mason& builder) const;
    void AddBalconies(const Mason& builder) const;
    void AddDormers(const Mason& builder) const;
    void AddChimney(const Mason& builder) const;
    void AddSign(const Mason& builder) const;
    Area Eaves() const;
    float RoofRise() const;
    const Motif* MotifNamed(const char* name) const { return &works.catalog.motifs.Named(name); }

    Works& works;
    PlannedBuilding planned;
    const Style& style;
    Area outline;
    Paint front;
    Paint wall;
    Paint roofing;
    Roof roof;
    float floor = 0;      // height of the ground floor in the town
    float footing = 0;    // how far the lowest corner's ground lies below that
    float firstFloor = 0; // metres above the ground floor, as is
    float top = 0;
};

} // namespace city
