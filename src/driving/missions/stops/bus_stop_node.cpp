/*
 * Drives the sequence that both kinds of stop share. Once the bay reports success, the first frame
 * runs ParkOK, which holds the bus, opens the door and starts the queue; later frames poll
 * HaveAllArrived and then depart. SendNext and NextPeople call each other through a timer until
 * the queue is used up. Subclasses supply the queue, the figures and what counting means.
 */
#include "driving/missions/stops/bus_stop_node.h"

#include "driving/level/car_park_game_rule.h"
#include "foundation/sceneflow/fade_effect.h"
#include "foundation/widgets/tweens/ui_tween.h"

using namespace engine;

namespace {

constexpr float hurriedGap = 0.1f; // seconds between walkers
constexpr float fadeTime = 0.5f;   // seconds
constexpr float darkTime = 0.5f;   // seconds
constexpr float calmSpeed = 1;     // metres a second

} // namespace

void BusStopNode::MissionInit() {
    MissionNode::MissionInit();
    parkAre->Object().SetActive(false);
    Show(busStation, haveBusStation);
}

void BusStopNode::MissionComplete() {
    RemoveTarget();
    CarParkGameRule::single->ResetCamera();
    MissionNode::MissionComplete();
}

void BusStopNode::OnFrame() {
    if (!isActive || !parkAre->succeed)
        return;

    // The bay's succeed has to stay true after the bay is hidden, since later frames must pass the
    // check above as well.
    if (std::exchange(DoOnce, false)) {
        ParkOK(parkAre->center->target->Object());
        parkAre->Object().SetActive(false);
    } else if (HaveAllArrived()) {
        Depart();
    }
}

void BusStopNode::ParkOK(SceneObject& box) {
    CarParkGameRule::single->ChangeGetOnBusCamera();
    CarParkGameRule::single->HoldForStop(true);
    Show(busStationPost, false);
    UITween::HideTween(StopRoutine().doorTween);

    // FormQueue and SendOff read info, so it is set before either runs.
    info = box.Get<BusRoadInfo>();
    FormQueue();
    SendNext(StopRoutine().firstGap);
}

void BusStopNode::NextPeople() {
    Count(*Queue().at(nowindex));
    ++nowindex;
    // With skipAfter 4, the fourth count brings nowindex to 4 and triggers the skip. Skip shortens
    // nextPeopleTime before SendNext reads it, so the 0.1 s gap already applies after the fifth
    // walker.
    if (skip && nowindex >= StopRoutine().skipAfter) {
        Skip();
        skip = false;
    }
    SendNext(nextPeopleTime);
}

// The gap runs from the moment a walker sets off: with gaps of 2 and then 1.5 s, walkers leave at
// 0, 2 and 3.5 s. An empty or finished queue schedules nothing.
void BusStopNode::SendNext(float gap) {
    if (nowindex >= std::ssize(Queue()))
        return;
    SendOff(*Queue()[nowindex]);
    InvokeAfter(gap, &BusStopNode::NextPeople);
}

void BusStopNode::Depart() {
    SayFarewell();
    UITween::ShowTween(StopRoutine().doorTween);
    CarParkGameRule::single->HoldForStop(false);
    Show(busStationPost, true);
    MissionComplete();
}

void BusStopNode::Skip() {
    nextPeopleTime = hurriedGap;
    FadeEffect::DoFade(fadeTime, &Object(), "ChangeOver", darkTime);
    // Walking is fast only from 0.5 s to 1 s after the call, while the short gap between walkers
    // stays.
    InvokeAfter(fadeTime, &BusStopNode::DoTimeScale);
    InvokeAfter(fadeTime + darkTime, &BusStopNode::_ChangeOver);
}

void BusStopNode::DoTimeScale() {
    SetWalkingSpeed(StopRoutine().skipSpeed);
}

void BusStopNode::_ChangeOver() {
    SetWalkingSpeed(calmSpeed);
}

void BusStopNode::SetWalkingSpeed(float speed) {
    for (const Ref<DancePeople> walker : Queue())
        walker->tranlateSpeed = speed;
}

void BusStopNode::Show(Ref<SceneObject> object, bool shown) {
    if (object)
        object->SetActive(shown);
}

DancePeople* BusStopNode::MakeWalker(const Asset<Template>& source, const Placement& placement) const {
    DancePeople* walker = source ? Instantiate<DancePeople>(source, placement) : nullptr;
    if (!walker)
        LogLack("a passenger's template");
    return walker;
}

void BusStopNode::LogLack(std::string_view thing) const {
    LogError("The stop \"{}\" lacks {}", nodeName, thing);
}
