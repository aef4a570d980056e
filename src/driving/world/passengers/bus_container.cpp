/*
 * Keeps one shared roster, made on first request, from which passengers are drawn at random.
 */
#include "driving/world/passengers/bus_container.h"

#include "driving/world/passengers/draws.h"
#include "driving/world/passengers/people_prefab_loader.h"

using namespace engine;

BusContainer* BusContainer::GetSington() {
    // While the program quits no new roster is made, so the result can be null.
    if (!sington && !IsQuitting())
        sington = &SceneObject::Create("BusContainerSington").Add<BusContainer>();
    return sington.Get();
}

DancePeople* BusContainer::GetRandomInBusPerson() {
    if (inbusPersons.empty())
        return nullptr;

    // With four on board the index is 0, 1 or 2.
    const auto drawn = inbusPersons.begin() + DrawBeforeLast(inbusPersons);
    DancePeople* person = drawn->Get();
    inbusPersons.erase(drawn);
    return person;
}

void BusContainer::OnCreate() {
    if (const auto* loader = FindFirst<PeoplePrefabLoader>())
        peoplePrefabLoader = &loader->Object();
}
