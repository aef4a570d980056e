/*
 * Compares each collider that has moved with the triggers around it, and a moved trigger with the
 * solids too. Overlaps are kept in the lists of both partners, which must always agree. The
 * differences from the last comparison wait as changes until SendEvents passes them to both
 * objects.
 */
#include "engine/physics/simulation/trigger_watch.h"

#include "engine/physics/simulation/dynamics.h"
#include "engine/physics/simulation/space.h"
#include "engine/scene/running/hooks.h"

namespace engine {
namespace {

bool SphereReachesBox(const Occupant& sphere, const Occupant& box) {
    // How far the sphere's centre lies outside the box along each axis, with 0 where it is within.
    // For half sizes of 1 and a centre at 3, 0.5, 0 the gap is 2, 0, 0, which a radius of 2 just
    // reaches.
    btVector3 gap = box.pose.invXform(sphere.pose.getOrigin()).absolute() - box.shape->halfSize;
    gap.setMax({0, 0, 0});
    return gap.length() <= sphere.shape->halfSize.x();
}

/// The common pairs are tested directly, as the traffic zone alone holds hundreds of them.
bool Overlap(const Occupant& a, const Occupant& b) {
    // Parts of one body do not notice each other. Two colliders without a body are still compared.
    if (a.body && a.body == b.body)
        return false;
    if (a.shape->IsBox() && b.shape->IsBox())
        return BoxesOverlap(a.shape->halfSize, b.shape->halfSize, a.pose.inverseTimes(b.pose));
    if (a.shape->IsSphere() && b.shape->IsBox())
        return SphereReachesBox(a, b);
    if (a.shape->IsBox() && b.shape->IsSphere())
        return SphereReachesBox(b, a);
    return Dynamics::Current().ShapesOverlap(a, b);
}

} // namespace

TriggerWatch& TriggerWatch::Current() {
    static PerRun<TriggerWatch> watch;
    return *watch;
}

void TriggerWatch::NoteMoved(Occupant& occupant) {
    if (!std::exchange(occupant.hasMoved, true))
        moved.push_back(&occupant);
}

void TriggerWatch::Forget(Occupant& occupant) {
    if (std::exchange(occupant.hasMoved, false))
        std::erase(moved, &occupant);
    for (Occupant* other : occupant.overlaps)
        std::erase(other->overlaps, &occupant);
    occupant.overlaps.clear();
}

void TriggerWatch::FindChanges() {
    for (Occupant* occupant : moved) {
        occupant->hasMoved = false;
        Compare(*occupant);
    }
    moved.clear();
}

void TriggerWatch::Compare(Occupant& occupant) {
    Space& space = Space::Current();
    near.clear();
    space.Collect(occupant.bounds, space.Meeting(occupant.layer), Space::Kind::Trigger, near);
    if (occupant.isTrigger)
        space.Collect(occupant.bounds, space.Meeting(occupant.layer), Space::Kind::Solid, near);

    // Both marks are new, so marks left by earlier comparisons match neither. With 11 for before
    // and 12 for now, a partner found again goes from 11 to 12 unreported, one with any older mark
    // has entered, and one still at 11 has left.
    const uint64_t overlappedBefore = ++lastMark, overlapsNow = ++lastMark;
    for (Occupant* other : occupant.overlaps)
        other->overlapMark = overlappedBefore;

    for (Occupant* other : near) {
        if (other == &occupant || !Overlap(occupant, *other))
            continue;
        // Relies on nobody being in the list twice, as a second visit would count as another
        // entry. Each occupant has a single leaf, in the tree of one kind.
        if (std::exchange(other->overlapMark, overlapsNow) != overlappedBefore) {
            occupant.overlaps.push_back(other);
            // If the partner has moved too, its own comparison finds this overlap already known,
            // so the entry is reported once.
            other->overlaps.push_back(&occupant);
            changes.push_back({&occupant.collider, &other->collider, true});
        }
    }

    std::erase_if(occupant.overlaps, [&](Occupant* other) {
        if (other->overlapMark == overlapsNow)
            return false;
        std::erase(other->overlaps, &occupant);
        changes.push_back({&occupant.collider, &other->collider, false});
        return true;
    });
}

void TriggerWatch::SendEvents() {
    // Whatever passes from one zone into the next within a step leaves before it enters.
    std::ranges::stable_partition(changes, [](const Change& change) { return !change.entered; });

    // The list is emptied before the first hook runs, so changes noted meanwhile wait for the next
    // call.
    for (const Change& change : std::exchange(changes, {})) {
        Collider* first = change.first.Get();
        Collider* second = change.second.Get();
        if (!first || !second || !first->IsRunning() || !second->IsRunning())
            continue;

        const auto send = change.entered ? Hooks::TriggerEnter : Hooks::TriggerLeave;
        send(first->Object(), *second);
        // The first hook may have destroyed the second collider.
        if (!second->IsDestroyed())
            send(second->Object(), *first);
    }
}

} // namespace engine
