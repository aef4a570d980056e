#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

class Spline;

/// One control point of a spline. Content writes the path of a spline for its first point, or `[path, index]`.
struct SplinePoint {
    Ref<Spline> spline;
    int index = 0;

    /// False for no point, and once its spline is gone.
    explicit operator bool() const;
    bool operator==(const SplinePoint&) const = default;

    /// In the world.
    Vec3 Position() const;
    float Parameter() const;
    bool IsLast() const;
    /// No point after the last.
    SplinePoint Next() const;
};

/// What a traveller does at the end of a spline.
enum class SplineEnd { Clamp, Loop, BackAndForth };
BOOST_DESCRIBE_ENUM(SplineEnd, Clamp, Loop, BackAndForth)

/// A smooth line through control points: `Spline: {points: [[0, 0, 0], [4, 0, 10], [12, 0, 14]]}`. Its parameter is the
/// share of its length, from 0 to 1. Lengths are in the object's own space. All of it works on an inactive object.
class Spline : public Component {
public:
    /// In the object's own space. Call Refresh after changing them.
    std::vector<Vec3> points;

    void Refresh() { distances.clear(); }
    /// It has the two points that make a line.
    bool IsReady() const { return points.size() >= 2; }

    int PointCount() const { return static_cast<int>(points.size()); }
    SplinePoint Point(int index) { return {this, index}; }
    float ParameterOfPoint(int index) const;

    float Length() const;
    /// Exactly 1 at and beyond the length.
    float ParameterAt(float distance) const;

    Vec3 LocalPosition(float parameter) const;
    /// Tangents and ups have length 1.
    Vec3 LocalTangent(float parameter) const;
    Vec3 LocalUp(float parameter) const;
    Vec3 Position(float parameter) const { return Pose().ToWorld(LocalPosition(parameter)); }
    Vec3 Tangent(float parameter) const { return Pose().DirectionToWorld(LocalTangent(parameter)); }

    /// Moves a traveller's parameter by a distance in its direction, which is 1 or -1 and turns at a BackAndForth end.
    void Travel(float& parameter, int& direction, float distance, SplineEnd end) const;

private:
    struct Arc;

    Arc ArcFrom(int point) const;
    /// The arc on which the parameter lies, and how far along it, from 0 to 1.
    std::pair<Arc, float> Locate(float parameter) const;
    const std::vector<float>& Distances() const;

    /// From the start to evenly spread samples of each arc; measured at the first use.
    mutable std::vector<float> distances;

    DESCRIBE(Spline, Component, points, Length)
};

template <>
struct Handling<SplinePoint> {
    static void Read(SplinePoint& point, const Node& node, const ReferenceScope& scope);
    static Node Write(const SplinePoint& point, const ReferenceScope& scope);
    static void Clone(SplinePoint& copy, const SplinePoint& point, const CloneMap& map);
    static std::string Inspect(const SplinePoint& point, MemberPath path);
};

} // namespace engine
