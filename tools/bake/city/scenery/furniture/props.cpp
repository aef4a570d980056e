/*
 * Puts up single objects beside the streets: props, parked cars, fences and signs. Each is built
 * by a Mason set at a pose on the ground, which takes the visible shapes and, separately, the
 * solids that things collide with. A fence path goes to BuildStraightFence edge by edge, which
 * finds the runs between roads and passes them in short stretches to BuildStretch. Parked cars go
 * through PlaceProp, as any other prop does.
 */
#include "bake/city/scenery/furniture/props.h"

#include "bake/city/scenery/mason.h"

namespace city {
namespace {

constexpr float lampReach = 2.1f;    // metres of pool for each metre of height
constexpr float longestStretch = 14; // metres of fence in one piece
constexpr float probeStep = 0.5f;    // metres
constexpr float gateMargin = 1.2f;
constexpr Color postColor{0.3f, 0.33f, 0.37f, 1};

// `middle` is the centre of the stretch and faces along it, so the fence reaches half its length
// forwards and backwards.
void BuildStretch(Works& works, const FenceKind& kind, Pose middle, float length) {
    const float half = length / 2;
    const float side = kind.thickness / 2;
    const float base = works.GroundAt(middle.position);
    // The stretch is tilted as one straight piece: if the ground at the front end is 0.5 metres
    // above the middle, the front goes up by 0.5 and the back down by 0.5.
    const float rise = works.plan.HeightAt(middle.Point(0, half)) - works.plan.HeightAt(middle.position);
    const auto at = [&](float x, float y, float end) { return Vec3(x, y + end * rise, end * half); };

    // A fence without thickness has both its faces in one plane, looking opposite ways, and needs
    // neither top nor ends.
    const bool isLattice = kind.thickness == 0;
    const Mason mason = Mason(works, middle, base).For(nearOnly).For(isLattice ? Layer::Lattice : Layer::Standing);
    const Paint paint{kind.color, kind.motif};
    const float top = kind.height;
    // Flipping the side and the direction together keeps the corners in the right order for both
    // faces to look outwards.
    for (const float way : {1, -1})
        mason.Quad(at(way * side, 0, -way), at(way * side, 0, way), at(way * side, top, way), at(way * side, top, -way),
                   paint);
    if (!isLattice) {
        mason.Polygon({at(side, top, -1), at(-side, top, -1), at(-side, top, 1), at(side, top, 1)},
                      {Shaded(kind.color, 1.08f)});
        for (const float end : {1, -1})
            mason.Polygon(
                {at(end * side, 0, end), at(end * side, top, end), at(-end * side, top, end), at(-end * side, 0, end)},
                {kind.color});
    }

    // However low a fence is, the bus does not climb it.
    const Vec2 halfSize(std::max(side, 0.1f), half);
    // The solid is a level box at least 0.2 metres thick, and starts `rise` below the middle so
    // that it meets the ground at the lower end.
    mason.AddSolid(Solid::Prop, {-halfSize, halfSize}, {-std::abs(rise), std::max(top, 1.5f)});
}

void BuildStraightFence(Works& works, const FenceKind& kind, const Path& line) {
    const auto isOpen = [&](float along) {
        return works.land.IsDrivable(line.At(along - gateMargin).position) ||
               works.land.IsDrivable(line.At(along + gateMargin).position);
    };
    // Walks the line in half-metre steps and closes a run where a road lies within the margin.
    // With a road from 10 to 18 metres along, the first run ends at 9 and the next begins at 19.5.
    for (float from = 0, to = 0; from < line.Length(); from = to + probeStep) {
        for (to = from; to < line.Length() && !isOpen(to);)
            to = std::min(to + probeStep, line.Length());
        // This drops stubs, and also the empty runs found at each step while crossing a road.
        if (to - from <= probeStep)
            continue;
        const std::vector<Pose> stretches = line.Slice(from, to).Spread(longestStretch);
        for (const Pose stretch : stretches)
            BuildStretch(works, kind, stretch, (to - from) / stretches.size());
    }
}

} // namespace

void PlaceProp(Works& works, const PropKind& kind, Pose pose, float lift) {
    const PropModel& model = works.Vary(kind.variants);
    Vec3 scale(1);
    // A growing prop ignores the heading it was given. Its two factors multiply in height, so a
    // model 5 metres tall comes out between 3.91 and 6.72.
    if (kind.grows) {
        pose = Pose::FromHeading(pose.position, works.chance.Float(0, 360));
        scale *= works.chance.Float(0.85f, 1.2f);
        scale.y *= works.chance.Float(0.92f, 1.12f);
    }

    const Mason mason(works, pose, works.GroundAt(pose.position) + lift);
    const auto scaled = [&](bake::Mesh mesh) { return mesh.Scale(scale); };
    // A body that is seen at the farthest range and has no extras looks the same from everywhere,
    // so it can go with the landscape.
    const bool neverChanges = kind.seenTo == Range::far && model.extras.empty();
    mason.For({Range::near, kind.seenTo})
        .For(neverChanges ? Layer::Landscape : Layer::Standing)
        .Add(scaled(model.body));
    for (const auto& [range, extra] : model.extras)
        mason.For({range, range}).Add(scaled(extra));
    if (works.plan.limits.Contains(pose.position))
        mason.AddSolid(Solid::Prop, scaled(model.solid));
    // A lamp 5 metres up gets a reach of 10.5 metres.
    for (const Vec3 lamp : model.lamps)
        mason.AddLamp(lamp, lamp.y * lampReach);
}

void ParkCars(Works& works, const std::vector<const PropKind*>& cars, const std::vector<Pose>& spaces, float share) {
    for (const Pose space : spaces) {
        const bool isLevel = works.plan.HeightAt(space.Point(0, -2)) == works.plan.HeightAt(space.Point(0, 2));
        // The test for an empty list has to come before the pick.
        if (isLevel && !cars.empty() && works.Happens(share))
            PlaceProp(works, *works.chance.Pick(cars), space);
    }
}

void BuildFence(Works& works, const FenceKind& kind, const Path& path) {
    for (size_t end = 1; end < path.Points().size(); ++end)
        BuildStraightFence(works, kind, Path({path.Points()[end - 1], path.Points()[end]}));
}

void PutUpSign(Works& works, const PlannedSign& sign) {
    const Mason mason = Mason(works, sign.pose, works.GroundAt(sign.pose.position)).For({Range::near, Range::middle});
    const float half = sign.picture->size.x / 2;
    const Vec2 heights(sign.height, sign.height + sign.picture->size.y);
    const Paint face{engine::colors::white, sign.picture};
    mason.Wall({half, 0.1f}, {-half, 0.1f}, heights, face);
    mason.Wall({-half, -0.1f}, {half, -0.1f}, heights, face);
    // The posts are 0.28 metres square, thicker than the gap between the two faces, and they alone
    // are solid: the picture blocks nothing.
    for (const float x : {-half, half}) {
        const Area post{Vec2(x, 0) - 0.14f, Vec2(x, 0) + 0.14f};
        mason.Block(post, {0, heights.y + 0.1f}, {postColor});
        mason.AddSolid(Solid::Prop, post, {0, heights.y});
    }
}

} // namespace city
