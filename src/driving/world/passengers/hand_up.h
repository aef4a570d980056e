#pragma once

#include "driving/world/passengers/dance_people.h"

class GetOnBusNode;

/// A zone before a stop. When the bus drives into it, some of those who wait there wave.
class HandUP : public engine::Component {
public:
    /// Those who were waiting last time.
    std::vector<engine::Ref<DancePeople>> person;
    /// Cleared while the bus is in the zone.
    bool HandUpFlag = true;
    engine::Ref<GetOnBusNode> getOnBusNode;
    /// How many waved last time.
    int aa = 0;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerLeave(engine::Collider& other) override;

    DESCRIBE(HandUP, Component, person, HandUpFlag, getOnBusNode, aa)
};
