#pragma once

#include "bake/city/scenery/works.h"

namespace city {

/// Stands one of the kind's variants on the ground, or `lift` metres above it.
void PlaceProp(Works& works, const PropKind& kind, Pose pose, float lift = 0);
/// Parks one of the cars in some of the spaces that lie level.
void ParkCars(Works& works, const std::vector<const PropKind*>& cars, const std::vector<Pose>& spaces, float share);
/// Leaves a gap wherever the path crosses a road.
void BuildFence(Works& works, const FenceKind& kind, const Path& path);
void PutUpSign(Works& works, const PlannedSign& sign);

} // namespace city
