/*
 * Draws a building's looks from its style once, in the constructor, and then builds it in detail
 * or as a sketch. Both take the same colours, roof and heights from the members, so the near and
 * far versions match. Heights are measured from the ground floor, whose own height in the town is
 * `floor`; the walls reach up to `top`, where the roof begins, and down by `footing` to the lowest
 * ground. Build also records the footprint, claims the land and adds the collider, which Sketch
 * does not.
 */
#include "bake/city/scenery/buildings/building.h"

namespace city {
namespace {

constexpr Color trimColor{0.97f, 0.95f, 0.9f, 1};
constexpr Color footingColor{0.62f, 0.58f, 0.54f, 1};
constexpr float overhang = 0.45f; // metres
constexpr float corniceHeight = 0.4f;
constexpr float mansardInset = 1.3f;
constexpr float mansardRise = 2.9f;
constexpr float toothWidth = 9;
// Among the sides of an area, each of which begins at the corner of its number.
constexpr int frontSide = 1;
constexpr int backSide = 3;

} // namespace

Building::Building(Works& works, const PlannedBuilding& planned)
    : works(works), planned(planned),
      style(*planned.style), outline{{-planned.size.x / 2, -planned.size.y}, {planned.size.x / 2, 0}} {
    wall.color = works.Vary(style.colors);
    wall.motif = works.chance.Pick(style.walls);
    front = {wall.color, works.Vary(style.fronts)};
    roofing = {works.chance.Pick(style.roofColors), style.roofing};
    roof = works.chance.Pick(style.roofs);

    // The floor goes by the higher front corner, so that the front is not sunk in the pavement,
    // but the footing goes by the lowest of all four, so that no wall hangs in the air. With
    // ground at 2 and 2.4 in front and 1.5 behind, the floor is at 2.4 plus the kerb and the
    // footing is 0.9 plus the kerb.
    float lowest = INFINITY;
    for (const Vec2 corner : outline.Corners()) {
        const float ground = works.plan.HeightAt(planned.pose.Point(corner.x, corner.y));
        lowest = std::min(lowest, ground);
        if (corner.y == 0)
            floor = std::max(floor, ground + kerbHeight);
    }
    footing = floor - lowest;

    // No two neighbours are quite of a height.
    firstFloor = front.motif->size.y;
    // Three storeys with a front 4 m high and a wall motif of 3 m come to 4 + 2 * 3 = 10 m, and
    // 0.3 to 0.8 more.
    top = firstFloor + (planned.storeys - 1) * wall.motif->size.y + works.chance.Float(0.3f, 0.8f);
}

void Building::Build(Range farthest) const {
    const Mason mason(works, planned.pose, floor);
    const Mason shell = mason.For({Range::near, farthest});
    BuildWalls(shell);
    BuildRoof(shell);
    // Trimmings are made for the near range only, while walls, roof and sign are kept up to
    // `farthest`.
    Trim(mason.For(nearOnly));
    if (planned.sign)
        AddSign(shell);
    if (style.spill > 0)
        mason.AddLamp({0, firstFloor, 0}, style.spill);
    // The collider starts at the footing, so there is no gap under it on sloping ground.
    mason.AddSolid(Solid::Wall, outline, {-footing, top});

    // The pose is at the middle of the front, so it moves back by half the depth to become the
    // middle of the rectangle.
    const std::vector<Vec2> footprint = planned.pose.Moved(0, -planned.size.y / 2).Rectangle(planned.size);
    works.scenery.footprints.push_back(footprint);
    works.land.Claim(Region(footprint), Use::Built);
}

void Building::Sketch() const {
    const Mason mason = Mason(works, planned.pose, floor).For({Range::far, Range::far});
    mason.Walls(outline, {-footing, top}, wall);
    BuildRoof(mason);
}

void Building::BuildWalls(const Mason& builder) const {
    const std::vector<Vec2> corners = outline.Corners();
    const bool hasUpperFloors = planned.storeys > 1;
    // On nearly level ground the walls themselves run down to the lowest corner. On a steeper
    // slope they stop at the floor, and a plain footing fills the space below.
    const bool isLevel = footing < 2 * kerbHeight;
    const float foot = isLevel ? -footing : 0;

    for (int side = 0; side < 4; ++side) {
        const Vec2 left = corners[(side + 1) % 4];
        const Vec2 right = corners[side];
        // The back and, unless the building is on a corner, the two sides are one wall from foot
        // to top. The other sides get the front's paint at street level, or all the way up if
        // there is only one storey.
        if (side != frontSide && (side == backSide || !planned.isOnCorner)) {
            builder.Wall(left, right, {foot, top}, {wall.color, wall.motif, planned.storeys});
            continue;
        }
        builder.Wall(left, right, {foot, hasUpperFloors ? firstFloor : top}, front);
        if (hasUpperFloors)
            builder.Wall(left, right, {firstFloor, top}, wall);
    }
    if (!isLevel)
        builder.Walls(outline, {-footing, 0}, {footingColor});
}

Area Building::Eaves() const {
    // Where the style leaves no gap between houses, the eaves reach only 1 cm past the sides
    // instead of running into the neighbour. Front and back keep the full overhang.
    const Vec2 margin(style.gap > 0 ? overhang : 0.01f, overhang);
    return {outline.low - margin, outline.high + margin};
}

// The pitch is the rise per metre of lean, so each case multiplies it by the inset that BuildRoof
// uses for the same roof; the two must change together. A ridge roof 8.9 m deep at the eaves with
// a pitch of 0.5 rises 2.2 m. Teeth all take the nominal width, so their height does not depend on
// how many fit.
float Building::RoofRise() const {
    const Vec2 size = Eaves().Size();
    switch (roof) {
    case Roof::flat:
        return 0;
    case Roof::mansard:
        return mansardRise;
    case Roof::gable:
        return style.pitch * size.x / 2;
    case Roof::ridge:
        return style.pitch * size.y / 2;
    case Roof::hip:
        return style.pitch * std::min(size.x, size.y) / 2;
    case Roof::sawtooth:
        return style.pitch * toothWidth / 2;
    }
    return 0;
}

void Building::BuildRoof(const Mason& builder) const {
    const Area eaves = Eaves();
    const Vec2 half = eaves.Size() / 2.0f;
    switch (roof) {
    case Roof::flat:
        return builder.Top(eaves, top, {roofing.color});
    case Roof::ridge:
        // An inset of half the depth brings the front and back slopes together in a line, and none
        // across leaves the ends upright.
        return BuildPitchedRoof(builder, eaves, {0, half.y}, RoofRise());
    case Roof::gable:
        return BuildPitchedRoof(builder, eaves, {half.x, 0}, RoofRise());
    case Roof::hip:
        return BuildPitchedRoof(builder, eaves, Vec2(std::min(half.x, half.y)), RoofRise());
    case Roof::mansard:
        return BuildPitchedRoof(builder, eaves, Vec2(mansardInset), RoofRise());
    case Roof::sawtooth:
        break;
    }

    // Whole teeth are stretched or squeezed to fill the width: 20.9 m makes 2 teeth of 10.45 m. A
    // narrow building still gets one.
    const int teeth = std::max(1, engine::RoundToInt(eaves.Size().x / toothWidth));
    const float width = eaves.Size().x / teeth;
    for (int tooth = 0; tooth < teeth; ++tooth) {
        const float left = eaves.low.x + tooth * width;
        BuildPitchedRoof(builder, {{left, eaves.low.y}, {left + width, eaves.high.y}}, {width / 2, 0}, RoofRise());
    }
}

/// Four sides that lean in by the insets; one that does not lean is a gable end.
void Building::BuildPitchedRoof(const Mason& builder, Area base, Vec2 inset, float rise) const {
    constexpr float point = 0.05f; // metres
    const Area summit{base.low + inset, base.high - inset};
    const std::vector<Vec2> lows = base.Corners();
    const std::vector<Vec2> highs = summit.Corners();
    for (int side = 0; side < 4; ++side) {
        const int next = (side + 1) % 4;
        std::vector corners{AtHeight(lows[next], top), AtHeight(highs[next], top + rise),
                            AtHeight(highs[side], top + rise), AtHeight(lows[side], top)};
        // Where the slopes meet in a point the two upper corners coincide, and one is dropped to
        // make a triangle instead of a polygon with an edge of no length.
        if (glm::distance(highs[next], highs[side]) < point)
            corners.erase(corners.begin() + 1);
        // Even sides lean along x and odd ones along y, which is how the side's number finds its
        // inset.
        builder.Polygon(corners, inset[side % 2] > 0 ? roofing : Paint{wall.color, style.gableEnd});
    }
    // A summit that has shrunk to a line or a point needs no lid; a mansard's is open and does.
    if (std::min(summit.Size().x, summit.Size().y) > point)
        builder.Top(summit, top + rise, {roofing.color});
}

void Building::Trim(const Mason& builder) const {
    const Area eaves = Eaves();
    builder.Walls(eaves, {top - corniceHeight, top}, {trimColor});
    builder.Underside(eaves, top - corniceHeight, {Shaded(trimColor, 0.8f)});

    if (works.Happens(style.awnings))
        AddAwning(builder);
    if (works.Happens(style.porches))
        AddPorch(builder);
    if (works.Happens(style.balconies))
        AddBalconies(builder);
    // Both of these roofs slope back from the front, whereas a gable roof has an upright end
    // there. The roof is tested first, so for other shapes Happens is not called at all.
    if ((roof == Roof::ridge || roof == Roof::mansard) && works.Happens(style.dormers))
        AddDormers(builder);
    if (works.Happens(style.chimneys))
        AddChimney(builder);
}

} // namespace city
