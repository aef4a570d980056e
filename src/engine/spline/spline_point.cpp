#include "engine/spline/spline.h"

namespace engine {

SplinePoint::operator bool() const {
    return spline && index >= 0 && index < spline->PointCount();
}

Vec3 SplinePoint::Position() const {
    return spline->Pose().ToWorld(spline->points.at(index));
}

float SplinePoint::Parameter() const {
    return spline->ParameterOfPoint(index);
}

bool SplinePoint::IsLast() const {
    return index == spline->PointCount() - 1;
}

SplinePoint SplinePoint::Next() const {
    return IsLast() ? SplinePoint() : spline->Point(index + 1);
}

void Handling<SplinePoint>::Read(SplinePoint& point, const Node& node, const ReferenceScope& scope) {
    const std::span<const Node> parts = node.OneOrMore();
    if (parts.empty() || parts.size() > 2)
        node.Fail("a control point is the path of a spline, or [path, index]");
    Handling<Ref<Spline>>::Read(point.spline, parts[0], scope);
    point.index = parts.size() == 2 ? parts[1].As<int>() : 0;
}

Node Handling<SplinePoint>::Write(const SplinePoint& point, const ReferenceScope& scope) {
    const Node path = Handling<Ref<Spline>>::Write(point.spline, scope);
    return point.index == 0 ? path : Node::List({path, WriteValue(point.index)});
}

void Handling<SplinePoint>::Clone(SplinePoint& copy, const SplinePoint& point, const CloneMap& map) {
    copy = {Ref<Spline>(map(point.spline.Id())), point.index};
}

std::string Handling<SplinePoint>::Inspect(const SplinePoint& point, MemberPath path) {
    return point ? InspectNode(WriteValue(point.Position()), path) : "none";
}

} // namespace engine
