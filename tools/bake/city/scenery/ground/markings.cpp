/*
 * Paints everything that lies flat on the roads and yards. PaintMarkings goes over the links for
 * centre lines, the roadsides for what belongs to one lane, the yards for joints, and then the
 * places, paintwork and lettering. Fills that carry other paint use `Coat::Under`, while lines and
 * words use the default coat. Distances near a junction are measured back from the end of a side's
 * centre line, so each side paints the approach its own drivers see.
 */
#include "bake/city/scenery/ground/road_paint.h"

namespace city {
namespace {

using Coat = RoadPaint::Coat;
using engine::Node;

// Metres from a junction's middle.
constexpr float crossingAt = 20.5f;
// The crossing reaches 22.1 metres from the middle, which leaves more than 1.6 metres between it
// and the stop line.
constexpr float stopLineAt = 24;
constexpr float arrowAt = 32;

constexpr float crossingWidth = 3.2f; // metres
constexpr float jointWidth = 0.14f;
const Vec2 stopSize{4.8f, 22};

// The eight stripes are centred on the road at -3.5 to 3.5 spacings, and each fills 0.55 of its
// spacing.
void PaintCrossing(const RoadPaint& white, Pose middle) {
    constexpr int stripes = 8;
    constexpr float spacing = (roadWidth - 0.8f) / stripes;
    for (int stripe = 0; stripe < stripes; ++stripe)
        white.Lay(
            middle.Moved((stripe - (stripes - 1) / 2.0f) * spacing, 0).Rectangle({spacing * 0.55f, crossingWidth}));
}

/// The arrow, the stop line and the crossing that a driver meets before a junction.
void PaintApproach(const RoadPaint& white, const Roadside& side) {
    const float end = side.center.Length();
    white.Arrow(side.center.At(end - arrowAt).Moved(laneOffset, 0));
    // The line spans one half of the road, since the other half carries traffic leaving the
    // junction.
    white.Lay(side.center.At(end - stopLineAt).Moved(laneOffset - 0.2f, 0).Rectangle({roadWidth / 2 - 0.4f, 0.45f}));
    if (side.district->crossings)
        PaintCrossing(white, side.center.At(end - crossingAt));
}

/// A manhole cover and a mended patch, somewhere in the lane.
void WearLane(Works& works, const Path& lane) {
    // Each call draws a new spot, so the manhole and the patch are placed independently.
    const auto somewhere = [&] {
        const Pose pose = lane.At(works.chance.Float(0, lane.Length()));
        return pose.Moved(works.chance.Float(-1.5f, 1.5f), 0);
    };

    const Vec2 manhole = somewhere().position;
    std::vector<Vec2> rim;
    // Eight corners, 45 degrees apart, make a rim of 0.5 metres radius.
    for (float heading = 0; heading < 360; heading += 45)
        rim.push_back(Pose::FromHeading(manhole, heading).Point(0, 0.5f));
    RoadPaint(works, "iron").Lay(rim);

    const Vec2 size{works.chance.Float(1.2f, 2.4f), works.chance.Float(2.5f, 7)};
    RoadPaint(works, "newAsphalt", Coat::Under).Lay(somewhere().Rectangle(size));
}

void PaintRoadside(Works& works, const Roadside& side) {
    const RoadPaint white(works, "whitePaint");
    const Path between = side.center.Slice(stopLineAt, side.center.Length() - stopLineAt);
    // Where only two streets meet, the road just bends and drivers need no arrow or stop line.
    if (works.roads.StreetsAt(side.toJunction) >= 3)
        PaintApproach(white, side);
    if (side.parking)
        white.Dashes(side.parking->Shifted(-parkingDepth / 2), 2.4f, 4.5f);
    else if (side.district->edgeLine && side.stops.empty())
        RoadPaint(works, *side.district->edgeLine).Line(between.Shifted(roadWidth / 2 - 0.7f), lineWidth);
    // This holds for streets longer than 112 metres, which leaves at least 40 metres of lane
    // between the arrows to wear.
    if (side.stops.empty() && between.Length() > 2 * arrowAt)
        WearLane(works, side.center.Slice(arrowAt + 4, side.center.Length() - arrowAt - 4).Shifted(laneOffset));
}

void PaintStreet(Works& works, const Link& link) {
    // The centre line runs right through a bend but halts at the stop line of a real junction: a
    // link of 100 metres from a crossroads to a bend is painted from 24 to 100.
    const auto clearance = [&](int junction) { return works.roads.StreetsAt(junction) < 3 ? 0 : stopLineAt; };
    RoadPaint(works, "whitePaint")
        .Dashes(link.center.Slice(clearance(link.from), link.center.Length() - clearance(link.to)), 3.5f, 9);
}

void PaintDrive(Works& works, const Link& link) {
    const RoadPaint white(works, "whitePaint");
    const Path inYard = link.center.Slice(junctionReach + 2, link.center.Length() - junctionReach - 2);
    white.Dashes(inYard, 2, 6);
    // Going over the path in both directions gives each lane its own edge line and its own arrows,
    // as offsets to the right swap sides when the path is reversed.
    for (const Path& way : {inYard, inYard.Reversed()}) {
        RoadPaint(works, "yellowPaint").Dashes(way.Shifted(roadWidth / 2 - lineWidth), 3, 5);
        for (const Pose pose : way.Shifted(laneOffset).Spread(40))
            white.Arrow(pose);
    }
}

void PaintStop(Works& works, Pose stop) {
    const RoadPaint yellow(works, "yellowPaint");
    const Pose middle = stop.Moved(-0.5f, 0);
    std::vector<Vec2> outline = middle.Rectangle(stopSize);
    RoadPaint(works, "stopAsphalt", Coat::Under).Lay(outline);
    // The floor is laid from the four corners, but the line needs the first corner again to close
    // the frame.
    outline.push_back(outline.front());
    yellow.Line(Path(outline), lineWidth);
    yellow.Write(Node::Scalar("BUS"), middle.Moved(0, 2));
    yellow.Write(Node::Scalar("STOP"), middle.Moved(0, -2));
}

/// A bay for reversing into is open towards its drive.
void PaintBay(Works& works, const Place& bay) {
    const RoadPaint yellow(works, "yellowPaint");
    std::vector<Vec2> outline = bay.pose.TurnedRound().Rectangle(baySize + 0.6f);
    RoadPaint(works, "bayFloor", Coat::Under).Lay(outline);
    // Without the repeated corner the edge from the last corner to the first stays unpainted. The
    // outline starts from the turned pose so that this edge is the one facing the drive.
    if (bay.kind == PlaceKind::Bay)
        outline.push_back(outline.front());
    yellow.Line(Path(outline), 1.3f * lineWidth);
    yellow.Write(Node::Scalar("BUS"), bay.kind == PlaceKind::Bay ? bay.pose : bay.pose.TurnedRound());
}

// The surface's `joints` must be above zero, as it steps both loops; PaintMarkings checks this.
void CutJoints(Works& works, const Patch& yard) {
    const Area bounds = yard.region.Bounds();
    const float spacing = yard.surface->joints;
    const Paver paver(works, works.catalog.surfaces.Named("joint"), 0.004f, nearOnly);
    // Starting one spacing in keeps joints off the low edge: from 0 to 10 with a spacing of 4,
    // they come at 4 and 8. Cutting each strip with the region keeps it inside a yard that is not
    // a rectangle.
    for (float x = bounds.low.x + spacing; x < bounds.high.x; x += spacing)
        paver.Lay(yard.region & Region(Area{{x, bounds.low.y}, {x + jointWidth, bounds.high.y}}));
    for (float z = bounds.low.y + spacing; z < bounds.high.y; z += spacing)
        paver.Lay(yard.region & Region(Area{{bounds.low.x, z}, {bounds.high.x, z + jointWidth}}));
}

} // namespace

void PaintMarkings(Works& works) {
    for (const Link& link : works.roads.Links())
        (link.street->isDrive ? PaintDrive : PaintStreet)(works, link);
    for (const Roadside& side : works.land.Roadsides())
        PaintRoadside(works, side);
    for (const Patch& yard : works.land.LowPatches())
        if (yard.surface->joints > 0)
            CutJoints(works, yard);

    // Way points get no paint, and whatever is neither a stop nor a way point is painted as a bay.
    for (const Place& place : works.places) {
        if (place.kind == PlaceKind::Stop)
            PaintStop(works, place.pose);
        else if (place.kind != PlaceKind::WayPoint)
            PaintBay(works, place);
    }
    for (const Patch& patch : works.plan.paintwork)
        RoadPaint(works, *patch.surface, Coat::Under).Lay(patch.region);
    for (const Lettering& words : works.plan.lettering)
        RoadPaint(works, *words.paint).Write(words.text, words.pose);
}

} // namespace city
