#pragma once

#include "engine/scene/ref.h"
#include "playtest/autopilot/map/road_map.h"

namespace engine {
class MeshCollider;
}

namespace autopilot {

class Rig;

/// What stands in the bus's way: walls, props, a waiting trailer, and the zones that end a level.
class Obstacles {
public:
    /// Gaps are measured up to this many metres.
    static constexpr float sight = 1.5f;

    /// Reads the mesh colliders, which are the town's and never move.
    Obstacles(const RoadMap& roads, const Rig& rig);

    /// Notes the box colliders as they stand now, and forgets what was added.
    void LookAround(const Rig& rig);
    void Add(const Footprint& obstacle) { File(obstacle, passing); }
    /// Whether one of those boxes has since moved or gone, as a gate does.
    bool HaveChanged() const;

    float GapAround(const Footprint& print) const;

private:
    /// For each cell, the obstacles that a bus whose middle is there may come within sight of.
    using Files = Grid<std::vector<Footprint>>;
    static constexpr float cellSize = 6; // metres

    struct NotedBox {
        engine::Ref<engine::BoxCollider> box;
        engine::Mat4 pose;
    };

    void FileWalls(const engine::MeshCollider& collider);
    void File(const Footprint& obstacle, Files& files) const;
    bool IsAtBusHeight(Vec2 place, float bottom, float top) const;

    const RoadMap& roads;
    float busReach, busHeight;
    Files lasting{cellSize}, passing{cellSize};
    std::vector<NotedBox> boxes;
};

} // namespace autopilot
