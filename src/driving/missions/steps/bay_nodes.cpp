/*
 * Runs the steps that are tied to a parking bay. BayNode polls its bay while the step is active
 * and hands a success to OnParked, which completes the step unless a subclass does more. The
 * completions here call Withdraw before the base version, so the marker and the target go first.
 * The trailer steps also play a sound and change the camera.
 */
#include "driving/missions/steps/bay_nodes.h"

#include "driving/cameras/smooth_follow.h"
#include "driving/level/car_park_game_rule.h"
#include "driving/vehicle/party_bus.h"
#include "driving/vehicle/vehicle_controller.h"
#include "engine/audio/sounds.h"
#include "engine/physics/ball_joint.h"

using namespace engine;

void BayNode::OnFrame() {
    if (isActive && Bay().succeed)
        OnParked();
}

void ParkCarNode::GetExData() {
    BayNode::GetExData();
    RegisterFields({"parkInfoBar", "eat", "package", "gas", "rest", "police", "hosiptal", "keepTime"});
}

void ParkCarNode::MissionInit() {
    BayNode::MissionInit();

    const std::pair<bool, std::string_view> themes[] = {
        {eat, "LoadBar/EatInfo"},   {package, "LoadBar/PackageInfo"}, {gas, "LoadBar/GasInfo"},
        {rest, "LoadBar/RestInfo"}, {police, "LoadBar/PoliceInfo"},   {hosiptal, "LoadBar/HospitalInfo"}};
    // There is no break: with eat and gas both set, the gas bar replaces the eat bar. With none
    // set, parkinfo is left as it was.
    for (const auto& [isChosen, bar] : themes)
        if (isChosen)
            parckAre->parkinfo = Resources::Load<Template>(bar);
    parckAre->completeTime = keepTime;
}

void ParkCarNode::MissionComplete() {
    Withdraw();
    BayNode::MissionComplete();
}

void GetBodyNode::GetExData() {
    BayNode::GetExData();
    RegisterFields({"autoConnect", "isOther"});
}

void GetBodyNode::MissionStart() {
    BayNode::MissionStart();
    if (autoConnect) {
        // The base start has already shown the bay and added the target; MissionComplete takes
        // both back within this same call.
        parkAre->Object().Send("ParkOK", CarParkGameRule::single->userCar->Object());
        MissionComplete();
    }
}

void GetBodyNode::MissionComplete() {
    Withdraw();
    Sounds::Play("BodyConnect");
    CarParkGameRule::single->ChangeBackCameraFar();
    BayNode::MissionComplete();
}

void UnlockBodyNode::GetExData() {
    BayNode::GetExData();
    RegisterFields({"isOther"});
}

void UnlockBodyNode::OnParked() {
    // Bus and trailer are looked up before MissionComplete, whose Withdraw hides the bay. If there
    // is no PartyBus or no trailer on it, the step still completes.
    const Ref<PartyBus> bus = parckAre->center->target->Object().Root().Get<PartyBus>();
    const Ref<SceneObject> trailer = bus ? bus->nowConnetBody : nullptr;
    MissionComplete();

    if (trailer) {
        Ref(trailer->Get<BallJoint>())->Connect(nullptr);
        // A kinematic body ignores forces, so the released trailer stays where it was left.
        Ref(trailer->Get<RigidBody>())->isKinematic = true;
    }
}

void UnlockBodyNode::MissionComplete() {
    Withdraw();
    Sounds::Play("BodyConnect");

    // The rear view shows the trailer being left, and gives way to the first view once the bus drives off.
    CarParkGameRule& rule = *CarParkGameRule::single;
    rule.ChangeBackCameraNear();
    rule.nowCameraIndex = 0;
    rule.followCamera->ChangeCameraByName("Camera1", true);
    rule.followCamera->ChangeCameraByName("CarBack", true);
    BayNode::MissionComplete();
}
