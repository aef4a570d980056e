/*
 * Turns dashes, arrows and words into flat polygons for the base class's Lay. The coat sets the
 * lift, and Write maps letter strokes from grid units to metres about a pose that steps from
 * letter to letter.
 */
#include "bake/city/scenery/ground/road_paint.h"

namespace city {
namespace {

constexpr float coatThickness = 0.01f; // metres
const Vec2 letterGrid{4, 6};
const Vec2 letterSize{0.6f, 2.3f}; // metres: tall, as a driver sees them foreshortened
constexpr float letterSpacing = 0.92f;

} // namespace

RoadPaint::RoadPaint(Works& works, const Surface& paint, Coat coat)
    : Paver(works, paint, int(coat) * coatThickness, nearOnly), letters(works.catalog.letters) {}

RoadPaint::RoadPaint(Works& works, const char* paint, Coat coat)
    : RoadPaint(works, works.catalog.surfaces.Named(paint), coat) {}

void RoadPaint::Dashes(const Path& path, float length, float spacing) const {
    for (const Pose dash : path.Spread(spacing))
        Lay(dash.Rectangle({lineWidth, length}));
}

void RoadPaint::Arrow(Pose pose) const {
    Lay(pose.Moved(0, -1.2f).Rectangle({0.25f, 2.4f}));
    Lay(std::vector{pose.Point(-0.55f, 0), pose.Point(0, 1.8f), pose.Point(0.55f, 0)});
}

void RoadPaint::Write(const engine::Node& text, Pose pose) const {
    // The strokes are widened before the letter is stretched, so that its bars grow with it.
    constexpr float stroke = 1.05f;
    // Grid point (0, 0) lands 0.3 m left of the pose and 1.15 m behind it, (4, 6) as far right and
    // ahead.
    const auto onRoad = [&](Vec2 point) {
        const Vec2 metres = (point / letterGrid - 0.5f) * letterSize;
        return pose.Point(metres.x, metres.y);
    };

    // Steps back by half the line, which centres it: three letters stand at -0.92, 0 and 0.92 m.
    pose = pose.Moved(-letterSpacing * (text.Text().size() - 1) / 2, 0);
    for (const char character : text.Text()) {
        for (const std::vector<Vec2>& points : letters.Named({character}, text)) {
            const std::vector<Vec2> lefts = Path(points).Shifted(-stroke / 2).Points();
            const std::vector<Vec2> rights = Path(points).Shifted(stroke / 2).Points();
            for (size_t end = 1; end < points.size(); ++end)
                Lay(std::vector{onRoad(lefts[end - 1]), onRoad(lefts[end]), onRoad(rights[end]),
                                onRoad(rights[end - 1])});
        }
        pose = pose.Moved(letterSpacing, 0);
    }
}

} // namespace city
