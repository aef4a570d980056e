/*
 * On its first frame the trailer is made kinematic and put in its stored pose; half a second later
 * it leaves its parent.
 */
#include "driving/vehicle/trailer/trailer.h"

#include "engine/physics/rigid_body.h"

using namespace engine;

void Trailer::OnFirstFrame() {
    constexpr float leaveBayAfter = 0.5f; // seconds

    RigidBody& body = *Ref(Get<RigidBody>());
    body.centerOfMass = center->LocalPosition();
    body.isKinematic = true;
    // The pose is relative to the parent, so it must be set before Init detaches the trailer, and
    // SaveData must be called under the same parent.
    Pose().SetLocalPosition(pos);
    Pose().SetLocalAngles(angle);
    InvokeAfter(leaveBayAfter, &Trailer::Init);
}

void Trailer::Init() {
    Object().SetParent(nullptr);
}

void Trailer::SaveData() {
    pos = Pose().LocalPosition();
    angle = Pose().LocalAngles();
}
