/*
 * Each frame takes the position and rotation of the collider's hub and places the mesh there.
 */
#include "driving/vehicle/wheel_follow.h"

void WheelFollow::OnFrame() {
    pos = wheel->HubPosition();
    rot = wheel->HubRotation();
    Pose().Place(pos, rot);
}
