/*
 * Lets passengers off the bus. Walkers are created only once the bus has parked, when FormQueue
 * has random passengers of the roster copied at zero scale. SendOff then puts a walker at the
 * start of the bus's alighting path, makes it visible and sends it on to a place at the stop.
 */
#include "driving/missions/stops/get_off_bus_node.h"

#include "driving/level/hud/node_calculate.h"
#include "driving/world/passengers/bus_container.h"
#include "engine/audio/sounds.h"

using namespace engine;

void GetOffBusNode::GetExData() {
    BusStopNode::GetExData();
    RegisterFields({"haveBusStation", "peopleNumber", "skip"});
}

void GetOffBusNode::MissionStart() {
    if (!std::exchange(startDoOnce, false))
        return;

    BusStopNode::MissionStart();
    parkAre->Object().SetActive(true);
    AddTarget();
}

void GetOffBusNode::CreatePeople() {
    BusContainer& roster = *BusContainer::GetSington();
    getOutList.clear();
    peopleNumber = std::min<int>(peopleNumber, std::ssize(roster.inbusPersons));

    for (int count = 0; count < peopleNumber; ++count) {
        const Ref<DancePeople> passenger = roster.GetRandomInBusPerson();
        // The roster entry's name picks the template under Persons/. A missing one is logged and
        // leaves the queue one shorter than peopleNumber.
        if (DancePeople* walker = MakeWalker(Resources::Load<Template>("Persons/" + passenger->name))) {
            walker->Pose().SetLocalScale(Vec3(0)); // unseen until its turn
            getOutList.push_back(walker);
        }
    }
}

DancePeople::Path GetOffBusNode::GetGetOffPath() {
    DancePeople::Path path = info->getOffPointList;
    // With no place to be had, the walker still gets the bus's path and ends at its last point.
    if (Transform* place = peoplePositions ? peoplePositions->RandomGetOffPosition() : nullptr)
        path.push_back(place);
    else
        LogLack("a place to stand after alighting");
    return path;
}

BusStopNode::Routine GetOffBusNode::StopRoutine() const {
    return {.doorTween = "OpenBackDoor", .firstGap = 2, .skipAfter = 4, .skipSpeed = 3};
}

void GetOffBusNode::FormQueue() {
    // SendOff takes front() of this path, so the queue is built here only when the path has a
    // point.
    if (info && !info->getOffPointList.empty())
        CreatePeople();
    else
        LogLack("the bus's alighting path");
}

void GetOffBusNode::SendOff(DancePeople& walker) {
    const Transform& inside = *info->getOffPointList.front();
    walker.Pose().Place(inside.Position(), inside.Rotation());
    walker.Pose().SetLocalScale(Vec3(1));
    walker.isGetOn = false;
    walker.WalkToTarget(GetGetOffPath());
}

void GetOffBusNode::Count(DancePeople&) {
    Ref(NodeCalculate::GetInstance())->NodeChange();
}

bool GetOffBusNode::HaveAllArrived() const {
    // True for an empty list, so a stop with nobody to let off departs on a frame soon after the
    // arrival.
    return std::ranges::all_of(getOutList, [](Ref<DancePeople> walker) { return walker->isOver; });
}

void GetOffBusNode::SayFarewell() {
    Sounds::Play("BusDriverGoodBye");
}
