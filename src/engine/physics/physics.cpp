/*
 * Runs the physics step in a fixed order and shows poses between steps.
 */
#include "engine/physics/physics.h"

#include "engine/core/clock.h"
#include "engine/physics/simulation/dynamics.h"
#include "engine/physics/simulation/space.h"
#include "engine/physics/simulation/trigger_watch.h"

namespace engine {

void Physics::Step() {
    Dynamics::Current().Step();
    Space::Current().Refresh();
    TriggerWatch::Current().FindChanges();

    // Events wait until all changes are found, so their handlers cannot disturb that search.
    Dynamics::Current().SendEvents();
    TriggerWatch::Current().SendEvents();
}

void Physics::ShowPoses() {
    Dynamics::Current().ShowPoses(Clock::PhysicsStepShare());
}

} // namespace engine
