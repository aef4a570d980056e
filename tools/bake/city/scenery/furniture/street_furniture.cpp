/*
 * Furnishes the streets and plants trees on the ground left open. FurnishStreets takes the
 * roadsides one at a time, where a roadside is one side of a street with its centre line running
 * towards `toJunction`, and offsets to the right lead from there to the kerb. What stands there
 * comes from the lists of the side's district, and an empty list leaves its things out.
 * PlantOpenGround works by district areas instead and asks the land map where a tree fits.
 */
#include "bake/city/scenery/furniture/props.h"
#include "bake/city/scenery/mason.h"

#include <algorithm>

namespace city {
namespace {

constexpr float cornerClearance = 22; // metres from a junction's middle: the bus's overhang sweeps the corners
constexpr float roadSignAt = 25.5f;
constexpr float slotSpacing = 10.5f; // metres between things on the pavement
constexpr float stopClearance = 13;
constexpr float shelterOffset = 5.6f; // metres from the middle of the stop
constexpr float carSpacing = 6.4f;
constexpr float shareOfSpacesTaken = 0.42f;

bool IsInTunnel(const TownPlan& plan, Vec2 point) {
    return std::ranges::any_of(plan.tunnels, [&](const Tunnel& tunnel) {
        return Path({tunnel.from, tunnel.to}).GapTo(point) < roadWidth;
    });
}

/// Lamps, trees and smaller things take turns along the pavement, facing the road.
void LinePavement(Works& works, const Roadside& side) {
    const DistrictKind& district = *side.district;
    // Trees appear twice, so every second slot is theirs, with a lamp or a piece of furniture
    // between.
    const std::array turns{&district.lamps, &district.streetTrees, &district.furniture, &district.streetTrees};
    // Beside parking, things stand 0.8 metres beyond the bays. Otherwise a pavement 4 metres wide
    // puts them 2 metres from the kerb, and one of 2.2 metres puts them at 1.6.
    const float fromKerb = side.parking ? parkingDepth + 0.8f : std::min(2.0f, district.pavement - 0.6f);
    // The poses stand in the middles of their slots, so half a slot is added at either end to let
    // the first and last come close to the corner clearance.
    const Path line =
        side.center.Slice(cornerClearance - slotSpacing / 2, side.center.Length() - cornerClearance + slotSpacing / 2);

    // The lamps of the two sides stand between each other's.
    const Vec2 way = side.center.Start().forward;
    // The opposite side runs the other way, which flips the sign of the sum and starts it two
    // turns later: lamps on one side match furniture on the other.
    size_t slot = way.x + way.y > 0 ? 0 : turns.size() / 2;
    for (const Pose pose : line.Shifted(roadWidth / 2 + fromKerb).Spread(slotSpacing)) {
        // The slot advances even when nothing is placed, so a gap at a bus stop does not upset the
        // rhythm beyond it.
        const std::vector<const PropKind*>& kinds = *turns[slot++ % turns.size()];
        const auto isNear = [&](Pose stop) { return glm::distance(stop.position, pose.position) < stopClearance; };
        if (!kinds.empty() && std::ranges::none_of(side.stops, isNear) && !IsInTunnel(works.plan, pose.position))
            PlaceProp(works, *works.chance.Pick(kinds), pose.TurnedLeft());
    }
}

void PutUpRoadSign(Works& works, const Roadside& side) {
    const Pose beforeJunction = side.center.At(side.center.Length() - roadSignAt);
    // Where fewer than three streets meet there is no junction to announce.
    if (!side.district->roadSigns.empty() && works.roads.StreetsAt(side.toJunction) >= 3)
        PlaceProp(works, *works.chance.Pick(side.district->roadSigns),
                  beforeJunction.Moved(roadWidth / 2 + 1.2f, 0).TurnedRound());
}

/// Across the street, if there is a house on either side to tie it to.
void HangBunting(Works& works, const Roadside& side) {
    constexpr float tiedAt = 9.6f, sag = 1.3f; // metres
    constexpr int pieces = 4;
    // Not halfway, so the two sides of a street do not hang theirs in one place: on 100 metres
    // they come at 36 and 64.
    const Pose middle = side.center.At(side.center.Length() * 0.36f);
    const float half = roadWidth / 2 + side.district->pavement + 1;
    if (works.land.At(middle.Point(half, 0)) != Use::Built || works.land.At(middle.Point(-half, 0)) != Use::Built)
        return;

    const Motif& flags = works.catalog.motifs.Named("Bunting");
    const Mason mason = Mason(works, middle, works.plan.HeightAt(middle.position)).For(nearOnly).For(Layer::Lattice);
    const Vec3 drop(0, -flags.size.y, 0);
    // The cord is a parabola over knots 0 to 4: 9.6 metres up at the ends, 8.625 at knots 1 and 3,
    // and 8.3 in the middle.
    const auto cordAt = [&](int knot) {
        const float across = 2.0f * knot / pieces - 1;
        return Vec3(across * half, tiedAt - sag * (1 - across * across), 0);
    };
    // Each piece is laid twice with its ends swapped, so that it shows from both directions.
    for (int piece = 0; piece < pieces; ++piece)
        for (const auto& [left, right] :
             {std::pair(cordAt(piece), cordAt(piece + 1)), {cordAt(piece + 1), cordAt(piece)}})
            mason.Quad(left + drop, right + drop, right, left, {engine::colors::white, &flags});
}

} // namespace

void FurnishStreets(Works& works) {
    for (const Roadside& side : works.land.Roadsides()) {
        LinePavement(works, side);
        PutUpRoadSign(works, side);
        if (side.parking)
            ParkCars(works, side.district->cars, side.parking->Spread(carSpacing), shareOfSpacesTaken);
        if (side.district->bunting)
            HangBunting(works, side);
        for (const Pose stop : side.stops)
            PlaceProp(works, works.catalog.props.Named("shelter"), stop.Moved(shelterOffset, -3).TurnedLeft());
    }
}

void PlantOpenGround(Works& works) {
    constexpr float crownRadius = 3; // metres
    // The middle must be open, while the corners may be any use that comes before `Use::Taken`, so
    // this depends on the order of that enum.
    const auto hasRoom = [&](Vec2 spot) {
        return std::ranges::all_of(Pose{spot}.Rectangle(Vec2(2 * crownRadius)),
                                   [&](Vec2 corner) { return works.land.At(corner) < Use::Taken; }) &&
               works.land.At(spot) == Use::Open;
    };

    for (const auto& [kind, area] : works.plan.districts) {
        // This must be above zero wherever the district has trees, as it steps both loops.
        const float spacing = kind->treeSpacing;
        for (float z = area.low.y; z < area.high.y && !kind->trees.empty(); z += spacing) {
            for (float x = area.low.x; x < area.high.x; x += spacing) {
                // The shift stays within 0.8 of a cell: with a spacing of 10, trees of
                // neighbouring columns or rows keep at least 2 metres apart on that axis.
                const Vec2 spot{x + works.chance.Float(0, spacing * 0.8f), z + works.chance.Float(0, spacing * 0.8f)};
                // Where areas overlap, only the district that the plan names for the spot plants
                // there. The shift can also carry a spot out of the area.
                if (&works.plan.DistrictAt(spot) == kind && area.Contains(spot) && hasRoom(spot))
                    PlaceProp(works, *works.chance.Pick(kind->trees), {spot});
            }
        }
    }
}

} // namespace city
