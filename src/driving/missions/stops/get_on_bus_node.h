#pragma once

#include "driving/missions/stops/bus_stop_node.h"
#include "driving/world/passengers/people_prefab_loader.h"

/// A stop where pupils, and perhaps their teachers, wait for the bus and board it.
class GetOnBusNode : public BusStopNode {
public:
    int waitPeopleCount = 1; // pupils
    /// In boarding order.
    Walkers getInList;
    bool haveParents = false;
    /// Figures who only stand by.
    engine::Ref<engine::SceneObject> parents;
    /// Placeholders for where the teachers wait.
    Walkers teachers;
    bool haveTeacher = false;

    void GetExData() override;
    void MissionInit() override;
    void MissionStart() override;
    void CreatePeople();
    void _ChangeOver() override;

private:
    Routine StopRoutine() const override;
    Walkers& Queue() override { return getInList; }
    void FormQueue() override;
    void SendOff(DancePeople& walker) override;
    void Count(DancePeople& walker) override;
    bool HaveAllArrived() const override;
    void AddWaiting(const engine::Asset<engine::Template>& source, const engine::Transform* place);

    engine::Ref<PeoplePrefabLoader> peoplePrefabLoader;

    DESCRIBE(GetOnBusNode, BusStopNode, peoplePrefabLoader, waitPeopleCount, getInList, haveParents, parents, teachers,
             haveTeacher, CreatePeople)
};
