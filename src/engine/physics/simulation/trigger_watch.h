#pragma once

#include "engine/physics/simulation/occupant.h"

namespace engine {

/// Notices what enters and leaves triggers, by looking again only at the colliders that have moved.
class TriggerWatch {
public:
    static TriggerWatch& Current();

    void NoteMoved(Occupant& occupant);
    /// Ends its overlaps without an event.
    void Forget(Occupant& occupant);

    void FindChanges();
    void SendEvents();

private:
    struct Change {
        Ref<Collider> first, second;
        bool entered = false;
    };

    void Compare(Occupant& occupant);

    std::vector<Occupant*> moved;
    std::vector<Occupant*> near;
    std::vector<Change> changes;
    uint64_t lastMark = 0;
};

} // namespace engine
