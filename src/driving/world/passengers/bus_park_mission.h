#pragma once

#include "driving/world/passengers/dance_people.h"
#include "driving/world/passengers/people_positions.h"

/// A stop that works without the mission tree: on its bay's "ParkOK" the people who wait there board, uncounted, and
/// then the stop's parent object goes.
class BusParkMission : public engine::Component {
public:
    std::vector<engine::Ref<DancePeople>> list;
    engine::Ref<BusRoadInfo> info;

    void ParkOK(engine::SceneObject& box);
    void NextPeople();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void SendWalker();

    int nowindex = 0;
    bool detect = false;

    DESCRIBE(BusParkMission, Component, list, info, nowindex, detect, ParkOK, NextPeople)
};
