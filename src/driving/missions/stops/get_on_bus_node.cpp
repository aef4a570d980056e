/*
 * Gathers passengers at the stop when the step starts and boards them once the bus has parked.
 * Walkers stand at their places from MissionStart on, so FormQueue only checks that the bus has a
 * path for them. A counted walker joins the BusContainer roster, from which an alighting stop
 * draws its passengers.
 */
#include "driving/missions/stops/get_on_bus_node.h"

#include "driving/level/car_park_game_rule.h"
#include "driving/level/hud/node_calculate.h"
#include "driving/world/passengers/bus_container.h"

using namespace engine;

void GetOnBusNode::GetExData() {
    BusStopNode::GetExData();
    RegisterFields({"waitPeopleCount", "skip", "haveParents", "haveBusStation", "haveTeacher"});
}

void GetOnBusNode::MissionInit() {
    BusStopNode::MissionInit();
    for (const Ref<DancePeople> placeholder : teachers)
        placeholder->Object().SetActive(false);
}

void GetOnBusNode::MissionStart() {
    if (!std::exchange(startDoOnce, false))
        return;

    AddTarget();
    // CreatePeople needs the loader, so it is looked up first; without a holder the field keeps
    // its value.
    if (const Ref<SceneObject> holder = BusContainer::GetSington()->peoplePrefabLoader)
        peoplePrefabLoader = holder->Get<PeoplePrefabLoader>();
    BusStopNode::MissionStart();
    CreatePeople();
    parkAre->Object().SetActive(true);
    Show(parents, haveParents);
}

void GetOnBusNode::CreatePeople() {
    getInList.clear();
    if (!peoplePrefabLoader)
        return LogLack("a PeoplePrefabLoader in the scene");

    // Teachers are queued first and so set off first. Their placeholders were hidden by
    // MissionInit and serve here only as poses.
    if (haveTeacher)
        for (const Ref<DancePeople> placeholder : teachers)
            AddWaiting(peoplePrefabLoader->RandomTeacherPrefab(), &placeholder->Pose());
    for (int pupil = 0; pupil < waitPeopleCount; ++pupil) {
        const Asset<Template> source = peoplePrefabLoader->RandomDancePeoplePrefab();
        AddWaiting(source, peoplePositions ? peoplePositions->RandomGetInPosition() : nullptr);
    }
}

void GetOnBusNode::AddWaiting(const Asset<Template>& source, const Transform* place) {
    // A lack costs one walker, not the whole queue: with 5 pupils, 3 usable places and working
    // templates, 3 are queued.
    if (!place)
        LogLack("a place to wait");
    else if (DancePeople* walker = MakeWalker(source, {.position = place->Position(), .rotation = place->Rotation()}))
        getInList.push_back(walker);
}

void GetOnBusNode::_ChangeOver() {
    CarParkGameRule::Resume();
    BusStopNode::_ChangeOver();
}

BusStopNode::Routine GetOnBusNode::StopRoutine() const {
    // The first gap equals the later ones, so at the default 1.5 s walkers leave at 0, 1.5 and 3
    // s.
    return {.doorTween = "OpenBusDoor", .firstGap = nextPeopleTime, .skipAfter = haveTeacher ? 6 : 4, .skipSpeed = 5};
}

void GetOnBusNode::FormQueue() {
    if (!info || info->list.empty()) {
        LogLack("the bus's boarding path");
        // Emptied so that SendNext finds nobody to send along a path that is not there.
        getInList.clear();
    }
}

void GetOnBusNode::SendOff(DancePeople& walker) {
    walker.WalkToTarget(info->list);
}

void GetOnBusNode::Count(DancePeople& walker) {
    Ref(NodeCalculate::GetInstance())->SumNode();
    // Runs one gap after the walker set off, whether or not it has reached the bus by then.
    BusContainer::GetSington()->inbusPersons.push_back(&walker);
}

bool GetOnBusNode::HaveAllArrived() const {
    return !DancePeople::AnyIsOutside(getInList);
}
