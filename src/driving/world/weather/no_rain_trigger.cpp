/*
 * Stops the rain when the bus's detection box enters the zone and starts it again when the box
 * leaves.
 */
#include "driving/world/weather/no_rain_trigger.h"

#include "driving/level/bus_parts.h"
#include "engine/physics/collider.h"

using namespace engine;

void NoRainTrigger::OnCreate() {
    // A reference set by the author is kept.
    if (!sceneChanger)
        sceneChanger = FindFirst<SceneChanger>();
}

void NoRainTrigger::OnTriggerEnter(Collider& other) {
    if (IsDetectionBox(other) && sceneChanger)
        sceneChanger->StopRain();
}

void NoRainTrigger::OnTriggerLeave(Collider& other) {
    if (IsDetectionBox(other) && sceneChanger)
        sceneChanger->StartRain();
}
