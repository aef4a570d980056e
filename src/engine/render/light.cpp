/*
 * Keeps enabled lights and light maps in a running list for each type, joined on enabling and left
 * on disabling.
 */
#include "engine/render/light.h"

#include "engine/render/viewing/running_list.h"

namespace engine {

void Light::OnEnable() {
    RunningList<Light>::Join(this);
}

void Light::OnDisable() {
    RunningList<Light>::Leave(this);
}

void LightMap::OnEnable() {
    RunningList<LightMap>::Join(this);
}

void LightMap::OnDisable() {
    RunningList<LightMap>::Leave(this);
}

} // namespace engine
