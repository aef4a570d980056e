#pragma once

#include "driving/world/passengers/dance_people.h"

/// The roster of the passengers on board. It belongs to the scene, so every level starts with an empty bus.
class BusContainer : public engine::Component {
public:
    /// The object that carries the scene's PeoplePrefabLoader, if there is one.
    engine::Ref<engine::SceneObject> peoplePrefabLoader;
    /// In boarding order.
    std::vector<engine::Ref<DancePeople>> inbusPersons;

    static BusContainer* GetSington();

    /// Takes a passenger off the roster: never the last to board, unless alone. None from an empty bus.
    DancePeople* GetRandomInBusPerson();

private:
    void OnCreate() override;

    static inline engine::StaticRef<BusContainer> sington;

    DESCRIBE(BusContainer, Component, peoplePrefabLoader, inbusPersons, sington)
};
