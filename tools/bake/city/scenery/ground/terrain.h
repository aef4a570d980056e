#pragma once

#include "bake/city/scenery/works.h"

namespace city {

/// Rows of points that all have the same length. Seen from above, the next row lies to the right of the one before.
using TerrainRows = std::vector<std::vector<Vec3>>;

/// Covers the rows with facets of grass, or of rock where they are steep, and plants trees on the grass.
void CoverTerrain(Works& works, const TerrainRows& rows, int trees);

void BuildTunnel(Works& works, const Tunnel& tunnel);

} // namespace city
