#include "driving/world/weather/no_rain_trigger.h"

#include "engine/physics/collider.h"

using namespace engine;

namespace {

bool IsBus(const Collider& collider) {
    return collider.Object().name == "ParkCube";
}

} // namespace

void NoRainTrigger::OnCreate() {
    if (!sceneChanger)
        sceneChanger = FindFirst<SceneChanger>();
}

void NoRainTrigger::OnTriggerEnter(Collider& other) {
    if (IsBus(other) && sceneChanger)
        sceneChanger->StopRain();
}

void NoRainTrigger::OnTriggerLeave(Collider& other) {
    if (IsBus(other) && sceneChanger)
        sceneChanger->StartRain();
}
