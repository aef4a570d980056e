#include "engine/spline/spline.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int samplesPerArc = 16;

} // namespace

/// The cubic between two neighbouring control points.
struct Spline::Arc {
    Vec3 from{0}, to{0};
    Vec3 leaving{0}, arriving{0};

    Vec3 Position(float t) const {
        const float rest = 1 - t;
        return glm::mix(from, to, t * t * (3 - 2 * t)) + t * rest * (rest * leaving - t * arriving);
    }

    Vec3 Velocity(float t) const {
        return 6 * t * (1 - t) * (to - from) + (1 - t) * (1 - 3 * t) * leaving + t * (3 * t - 2) * arriving;
    }
};

float Spline::ParameterOfPoint(int index) const {
    return index >= PointCount() - 1 ? 1 : ParameterAt(Distances()[std::max(index, 0) * samplesPerArc]);
}

float Spline::Length() const {
    return Distances().back();
}

float Spline::ParameterAt(float distance) const {
    return distance >= Length() ? 1 : ShareBetween(0, Length(), distance);
}

Vec3 Spline::LocalPosition(float parameter) const {
    const auto [arc, t] = Locate(parameter);
    return arc.Position(t);
}

Vec3 Spline::LocalTangent(float parameter) const {
    const auto [arc, t] = Locate(parameter);
    return Direction(arc.Velocity(t));
}

Vec3 Spline::LocalUp(float parameter) const {
    return Facing(LocalTangent(parameter)) * upAxis;
}

void Spline::Travel(float& parameter, int& direction, float distance, SplineEnd end) const {
    if (Length() == 0) {
        parameter = 1;
        return;
    }

    const float reached = parameter + static_cast<float>(direction) * distance / Length();
    if (end == SplineEnd::Clamp || reached == Saturate(reached)) {
        parameter = Saturate(reached);
        return;
    }

    parameter = glm::fract(reached);
    const bool turned = Truncate(std::floor(reached)) % 2 != 0;
    if (end == SplineEnd::BackAndForth && turned) {
        parameter = 1 - parameter;
        direction = -direction;
    }
}

Spline::Arc Spline::ArcFrom(int point) const {
    const Vec3 from = points[point];
    const Vec3 to = points[point + 1];
    const Vec3 before = points[std::max(point - 1, 0)];
    const Vec3 after = points[std::min(point + 2, PointCount() - 1)];

    // The longer chord at a point has more say in the direction there, so a straight stays straight up to its bend.
    const float chord = glm::distance(from, to);
    return {from, to, Direction(to - before) * chord, Direction(after - from) * chord};
}

std::pair<Spline::Arc, float> Spline::Locate(float parameter) const {
    if (!IsReady())
        return {{.from = points.empty() ? Vec3(0) : points[0]}, 0};

    const std::vector<float>& marks = Distances();
    const float distance = Saturate(parameter) * Length();
    const auto beyond = std::upper_bound(marks.begin() + 1, marks.end() - 1, distance);
    const int sample = static_cast<int>(beyond - marks.begin()) - 1;
    const float along = static_cast<float>(sample % samplesPerArc) + ShareBetween(marks[sample], *beyond, distance);
    return {ArcFrom(sample / samplesPerArc), along / samplesPerArc};
}

const std::vector<float>& Spline::Distances() const {
    if (!distances.empty())
        return distances;

    distances.push_back(0);
    for (int point = 0; point + 1 < PointCount(); ++point) {
        const Arc arc = ArcFrom(point);
        Vec3 previous = arc.from;
        for (int sample = 1; sample <= samplesPerArc; ++sample) {
            const Vec3 position = arc.Position(static_cast<float>(sample) / samplesPerArc);
            distances.push_back(distances.back() + glm::distance(previous, position));
            previous = position;
        }
    }
    return distances;
}

} // namespace engine
