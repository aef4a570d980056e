#pragma once

#include "bake/city/plan/land_use.h"
#include "bake/city/scenery/scenery.h"
#include "engine/core/random.h"

namespace city {

/// What the town's builders work from, and what they add to.
struct Works {
    const Catalog& catalog;
    const TownPlan& plan;
    const RoadNetwork& roads;
    const std::vector<Place>& places;
    LandUse& land;
    Scenery scenery;
    engine::Random chance{1};
    std::map<const void*, int> lastDrawn;

    /// Of the road where there is one, and else a kerb higher.
    float GroundAt(Vec2 point) const { return plan.HeightAt(point) + (land.IsDrivable(point) ? 0 : kerbHeight); }
    bool Happens(float share) { return chance.Float() < share; }

    /// Any entry but the one that this list gave last, so that neighbours differ.
    template <class T>
    const T& Vary(const std::vector<T>& list) {
        int& last = lastDrawn[&list];
        last = (last + chance.Int(1, list.size())) % list.size();
        return list[last];
    }
};

// The builders, in the order in which they work.

/// Roads, pavements, kerbs, open ground, the quay walls, the beach and the sea.
void LayGround(Works& works);
void PaintMarkings(Works& works);
/// The hills, the tunnels under them and the edge of the world.
void RaiseLandscape(Works& works);
/// What the sites' files place by hand.
void BuildSites(Works& works);
/// Lines the streets with their districts' houses, wherever there is room.
void BuildFrontages(Works& works);
/// Lamps, trees, shelters and parked cars.
void FurnishStreets(Works& works);
void PlantOpenGround(Works& works);

} // namespace city
