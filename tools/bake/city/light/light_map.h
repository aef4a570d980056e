#pragma once

#include "bake/art/picture.h"
#include "bake/city/light/sun_shadow.h"

namespace city {

/// The light on the ground within the plan's bounds: sun in red, sky in green and lamps in blue. Row 0 is the south.
bake::Picture DrawLightMap(const Scenery& scenery, const TownPlan& plan, const SunShadow& shadow);

} // namespace city
