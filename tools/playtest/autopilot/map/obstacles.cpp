/*
 * Files what could block the bus as flat footprints in two grids: walls taken from mesh triangles
 * once, at construction, and box colliders taken afresh by LookAround. Both kinds pass the same
 * tests of standing still and of height. A footprint is filed under the cells around it in
 * advance, so GapAround only has to read the cell under the middle of the print it is asked about.
 * LookAround empties the second grid, so anything put in through Add has to be added again after
 * it.
 */
#include "playtest/autopilot/map/obstacles.h"

#include "driving/level/zones.h"
#include "engine/physics/mesh_collider.h"
#include "playtest/autopilot/rig.h"

#include <set>

namespace autopilot {
namespace {

using namespace engine;

/// Metres above the ground below which the bus passes over things.
constexpr float groundClearance = 0.25f;
/// A face whose normal rises less than this is a wall.
constexpr float steep = 0.7f;

// The rig's own colliders are left out, or the bus would stand in its own way. Triggers count only
// as dead zones, whatever their layer; solid things count when physics does not push them about,
// that is without a body or with a kinematic one.
bool StandsFast(const Collider& collider, const Rig& rig) {
    if (!collider.IsRunning() || rig.Owns(collider.Object()))
        return false;
    if (collider.isTrigger)
        return collider.Get<DeadZone>();
    const RigidBody* body = collider.Body();
    return (!body || body->isKinematic) &&
           LayerMask::Of({"Default", "Wall", "Prop", "Bus"}).Has(collider.Object().Layer());
}

/// The longest side of a triangle, seen from above.
std::array<Vec2, 2> LongestSide(const std::array<Vec3, 3>& corners) {
    // Seen from above, the corners of an upright triangle fall on one line, so its longest side
    // covers the whole of it: corners at 0, 4 and 4 give sides of 4, 0 and 4.
    const Vec2 a = FromAbove(corners[0]), b = FromAbove(corners[1]), c = FromAbove(corners[2]);
    const auto length = [](const std::array<Vec2, 2>& side) { return glm::distance(side[0], side[1]); };
    return std::ranges::max({std::array{a, b}, std::array{b, c}, std::array{c, a}}, {}, length);
}

} // namespace

Obstacles::Obstacles(const RoadMap& roads, const Rig& rig)
    : roads(roads), busReach(glm::length(rig.Hull({}).halfSize)), busHeight(rig.Height()) {
    for (const MeshCollider* collider : FindAll<MeshCollider>())
        if (collider->mesh && StandsFast(*collider, rig))
            FileWalls(*collider);
}

void Obstacles::FileWalls(const MeshCollider& collider) {
    const Geometry geometry = collider.mesh->ReadGeometry();
    std::set<std::array<float, 3>> filed; // the two triangles of a face give the same line
    for (size_t first = 0; first + 2 < geometry.indices.size(); first += 3) {
        std::array<Vec3, 3> corners;
        for (int index = 0; index < 3; ++index)
            corners[index] = collider.Pose().ToWorld(geometry.vertices[geometry.indices[first + index]].position);
        const auto [from, to] = LongestSide(corners);
        const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
        // Only the size of normal.y is tested below, so the winding of the triangle does not
        // matter. At 45 degrees it is 0.707, which is still a slope; a wall has to be a little
        // steeper.
        const Vec3 normal = Direction(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));

        const Footprint line{(from + to) / 2.0f, Direction(to - from), {0, glm::distance(from, to) / 2}};
        // The insertion comes last on purpose: a triangle above the bus must not claim the line
        // and so keep out a lower one with the same line.
        if (std::abs(normal.y) < steep && line.forward != Vec2(0) && IsAtBusHeight(line.middle, bottom, top) &&
            filed.insert({line.middle.x, line.middle.y, line.halfSize.y}).second)
            File(line, lasting);
    }
}

void Obstacles::LookAround(const Rig& rig) {
    passing = Files(cellSize);
    boxes.clear();
    for (BoxCollider* box : FindAll<BoxCollider>()) {
        if (!StandsFast(*box, rig))
            continue;
        const Footprint print = Footprint::Of(*box);
        const Bounds bounds = Bounds{box->center, box->size / 2.0f}.Transformed(box->Pose().Matrix());
        const float bottom = bounds.center.y - bounds.halfSize.y, top = bounds.center.y + bounds.halfSize.y;

        // The sea's zone lies under the quays as well; it is the lack of ground that keeps the bus out of that one.
        if (box->isTrigger && top < groundClearance)
            continue;
        if (IsAtBusHeight(print.middle, bottom, top)) {
            Add(print);
            boxes.push_back({box, box->Pose().Matrix()});
        }
    }
}

bool Obstacles::IsAtBusHeight(Vec2 place, float bottom, float top) const {
    const std::optional<float> ground = roads.HeightAt(place);
    return !ground || (top > *ground + groundClearance && bottom < *ground + busHeight);
}

void Obstacles::File(const Footprint& obstacle, Files& files) const {
    // No part of the hull is further than busReach from its middle, so whatever lies within sight
    // of the hull lies within the sum of both from that middle.
    files.ForEachNear(obstacle, busReach + sight, [&](Cell cell) { files[cell].push_back(obstacle); });
}

bool Obstacles::HaveChanged() const {
    return std::ranges::any_of(boxes, [](const NotedBox& noted) {
        return !noted.box || !noted.box->IsRunning() || noted.box->Pose().Matrix() != noted.pose;
    });
}

float Obstacles::GapAround(const Footprint& print) const {
    // Starting from sight caps the answer: 1.5 means that nothing is nearer. Overlap gives a
    // negative gap. The print must not reach further from its middle than the bus does, or
    // obstacles filed under other cells are missed.
    float gap = sight;
    for (const Files* files : {&lasting, &passing})
        for (const Footprint& obstacle : files->At(print.middle))
            gap = std::min(gap, print.GapTo(obstacle));
    return gap;
}

} // namespace autopilot
