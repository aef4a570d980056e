/*
 * Brings the trailer to the bus's "Connect" child, joins the two bodies, notes the trailer in the
 * PartyBus and then hands it over to physics.
 */
#include "driving/vehicle/trailer/connect_body_to_truck.h"

#include "driving/vehicle/party_bus.h"
#include "engine/physics/ball_joint.h"

using namespace engine;

void ConnectBodyToTruck::ParkOK(SceneObject& vehicle) {
    SceneObject& bus = vehicle.Root();
    // The move comes before the joint, which then has no gap to close.
    body->Pose().SetPosition(Ref(bus.FindChild("Connect"))->Pose().Position());
    Ref(body->Get<BallJoint>())->Connect(bus.Get<RigidBody>());
    Ref(bus.Get<PartyBus>())->nowConnetBody = body;
    Ref(body->Get<RigidBody>())->isKinematic = false;
}
