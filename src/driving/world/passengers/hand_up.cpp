/*
 * Copies the stop's waiting list when the bus enters, and lets a random number from its front
 * wave, once for each visit.
 */
#include "driving/world/passengers/hand_up.h"

#include "driving/level/bus_parts.h"
#include "driving/missions/stops/get_on_bus_node.h"
#include "engine/physics/collider.h"

using namespace engine;

void HandUP::OnTriggerEnter(Collider& other) {
    if (!IsBusBody(other) || !HandUpFlag)
        return;

    person = getOnBusNode->getInList;
    // The upper bound is excluded: of four, one to three wave.
    aa = person.empty() ? 0 : Chance().Int(1, std::ssize(person));
    for (int index = 0; index < aa; ++index)
        person[index]->HandUp();
    HandUpFlag = false;
}

void HandUP::OnTriggerLeave(Collider& other) {
    if (IsBusBody(other))
        HandUpFlag = true;
}
