/*
 * Hands out waiting and alighting places, moving each from its free list to its used list.
 */
#include "driving/world/passengers/people_positions.h"

#include "driving/world/passengers/draws.h"

using namespace engine;

Transform* PeoplePositions::RandomGetInPosition() {
    return DrawOnce(emptyGetInPosition, usedGetInPositionList).Get();
}

Transform* PeoplePositions::RandomGetOffPosition() {
    return DrawOnce(emptyGetOffPosition, usedGetOffPositionList).Get();
}

void PeoplePositions::OnFirstFrame() {
    // The braces copy the lists, but the copied references still reach the same objects.
    for (const Places& places : {emptyGetInPosition, emptyGetOffPosition})
        for (const Ref<Transform> place : places)
            place->Object().SetActive(false);
}
