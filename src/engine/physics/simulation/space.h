#pragma once

#include "engine/physics/rays.h"
#include "engine/physics/simulation/occupant.h"

#include <array>

namespace engine {

/// Knows where every collider is. Colliders that stand still cost nothing until something asks for their place.
class Space {
public:
    enum class Kind { Solid, Trigger };

    Space();
    static Space& Current();

    /// The layers whose colliders meet those of this one.
    LayerMask Meeting(int layer) const { return meeting[layer]; }

    /// Has its transform, and which body it belongs to, read before the next question is answered.
    void MarkStale(Occupant& occupant);
    void MarkStaleBelow(SceneObject& object);
    void Refresh();
    void Move(Occupant& occupant, const btTransform& pose);
    void Remove(Occupant& occupant);

    /// Appends those whose bounds reach into the volume.
    void Collect(const btDbvtVolume& volume, LayerMask layers, Kind kind, std::vector<Occupant*>& found);
    /// Appends a hit for each collider on the way. The direction has length 1.
    void Cast(Vec3 origin, Vec3 direction, float length, LayerMask layers, Kind kind, std::vector<RayHit>& hits);

private:
    struct Tree {
        btDbvt leaves;
        int unsortedLeaves = 0;
    };

    Tree& TreeOf(int layer, Kind kind) { return trees[static_cast<int>(kind)][layer]; }
    Tree& TreeOf(const Occupant& occupant);
    void Read(Occupant& occupant);
    template <class Reaches, class Visit>
    void Search(LayerMask layers, Kind kind, Reaches reaches, Visit visit);

    std::array<LayerMask, Layers::capacity> meeting;
    std::array<Tree, Layers::capacity> trees[2];
    LayerMask layersInUse;
    std::vector<Occupant*> stale;
    std::vector<const btDbvtNode*> branches;
};

} // namespace engine
