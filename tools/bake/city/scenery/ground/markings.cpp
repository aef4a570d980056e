#include "bake/city/scenery/ground/paver.h"

namespace city {
namespace {

constexpr float paintLift = 0.02f; // metres
constexpr float lineWidth = 0.2f;
constexpr float dashLength = 3.5f;
constexpr float dashSpacing = 9;
constexpr float crossingAt = 20.5f; // metres from a junction's middle
constexpr float crossingWidth = 3.2f;
constexpr float stopLineAt = 24;
constexpr float arrowAt = 32;
const Vec2 stopSize{4.2f, 22};

Paver PaintOf(Works& works, const char* surface) {
    return {works, works.catalog.surfaces.Named(surface), paintLift, nearOnly};
}

void PaintCrossing(const Paver& white, Pose middle) {
    constexpr int stripes = 4; // on this half of the road
    constexpr float spacing = (roadWidth / 2 - 0.4f) / stripes;
    for (int stripe = 0; stripe < stripes; ++stripe)
        white.Lay(middle.Moved((stripe + 0.5f) * spacing, 0).Rectangle({spacing * 0.55f, crossingWidth}));
}

void PaintArrow(const Paver& white, Pose pose) {
    white.Lay(pose.Moved(0, -1.2f).Rectangle({0.25f, 2.4f}));
    white.Lay(std::vector{pose.Point(-0.55f, 0), pose.Point(0, 1.8f), pose.Point(0.55f, 0)});
}

/// The stop line, the arrow and the crossing that a driver meets before a junction.
void PaintJunctionEnds(Works& works, const Roadside& side) {
    const Paver white = PaintOf(works, "whitePaint");
    if (works.roads.StreetsAt(side.toJunction) < 3)
        return;

    const float end = side.center.Length();
    white.Lay(side.center.At(end - stopLineAt).Moved(laneOffset - 0.2f, 0).Rectangle({roadWidth / 2 - 0.4f, 0.45f}));
    PaintArrow(white, side.center.At(end - arrowAt).Moved(laneOffset, 0));
    if (side.district->crossings) {
        PaintCrossing(white, side.center.At(end - crossingAt));
        PaintCrossing(white, side.center.At(end - crossingAt).TurnedRound());
    }
}

void PaintCenterLine(Works& works, const Link& link) {
    const auto clearance = [&](int junction) { return works.roads.StreetsAt(junction) < 3 ? 0 : stopLineAt; };
    const Path line = link.center.Slice(clearance(link.from), link.center.Length() - clearance(link.to));
    const Paver white = PaintOf(works, "whitePaint");
    for (const Pose dash : line.Spread(dashSpacing))
        white.Lay(dash.Rectangle({lineWidth, dashLength}));
}

void PaintOutline(const Paver& paver, std::vector<Vec2> corners, bool closed) {
    if (closed)
        corners.push_back(corners.front());
    paver.Line(Path(corners), lineWidth);
}

void PaintPlace(Works& works, const Place& place) {
    if (place.kind == PlaceKind::Stop)
        PaintOutline(PaintOf(works, "yellowPaint"), place.pose.Moved(-0.3f, 0).Rectangle(stopSize), true);
    else if (place.kind == PlaceKind::Bay)
        PaintOutline(PaintOf(works, "whitePaint"), place.pose.Rectangle(baySize + 0.6f), true);
    else if (place.kind == PlaceKind::ReverseBay)
        PaintOutline(PaintOf(works, "yellowPaint"), place.pose.TurnedRound().Rectangle(baySize + 0.6f), false);
}

} // namespace

void PaintMarkings(Works& works) {
    for (const Link& link : works.roads.Links())
        if (!link.street->isDrive)
            PaintCenterLine(works, link);

    for (const Roadside& side : works.land.Roadsides()) {
        PaintJunctionEnds(works, side);
        if (side.parking)
            PaintOf(works, "whitePaint").Line(side.parking->Shifted(-parkingDepth / 2), lineWidth * 0.7f);
    }

    for (const Place& place : works.places)
        PaintPlace(works, place);
}

} // namespace city
