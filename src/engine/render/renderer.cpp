/*
 * Keeps a renderer in the running list from OnEnable until OnDisable.
 */
#include "engine/render/renderer.h"

#include "engine/render/viewing/running_list.h"

namespace engine {

void Renderer::OnEnable() {
    RunningList<Renderer>::Join(this);
}

void Renderer::OnDisable() {
    RunningList<Renderer>::Leave(this);
}

} // namespace engine
