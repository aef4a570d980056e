#pragma once

#include "engine/scene/scene.h"

/// The places at a stop where passengers wait, and where they stand after alighting. Each is used once in a level.
class PeoplePositions : public engine::Component {
public:
    using Places = std::vector<engine::Ref<engine::Transform>>;

    Places emptyGetInPosition;
    Places usedGetInPositionList;
    Places emptyGetOffPosition;
    Places usedGetOffPositionList;

    /// None when no place is free.
    engine::Transform* RandomGetInPosition();
    engine::Transform* RandomGetOffPosition();

private:
    void OnFirstFrame() override;

    DESCRIBE(PeoplePositions, Component, emptyGetInPosition, usedGetInPositionList, emptyGetOffPosition,
             usedGetOffPositionList)
};

/// Only names a stop's places; it does nothing.
class ReplaceRandonPerson : public engine::Component {
public:
    engine::Ref<PeoplePositions> peoplePositions;

    DESCRIBE(ReplaceRandonPerson, Component, peoplePositions)
};

/// The paths through the doors of a bus. It sits on the detection box "ParkCube".
class BusRoadInfo : public engine::Component {
public:
    /// For boarding; it ends inside the bus.
    PeoplePositions::Places list;
    /// For alighting; it begins inside the bus.
    PeoplePositions::Places getOffPointList;

    DESCRIBE(BusRoadInfo, Component, list, getOffPointList)
};
