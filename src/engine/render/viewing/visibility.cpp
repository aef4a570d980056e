/*
 * Remembers for each watched renderer whether a camera saw it at the last update, and reports the
 * changes. Update first settles the new state of all entries and then calls the hooks, so that
 * code run by a hook cannot disturb the loop over the list.
 */
#include "engine/render/viewing/visibility.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/viewing/running_list.h"
#include "engine/render/viewing/sight.h"
#include "engine/scene/running/hooks.h"

#include <algorithm>

namespace engine {
namespace {

struct Watched {
    Ref<MeshRenderer> renderer;
    bool isVisible = false;
};

// An entry starts as not visible, so a renderer that is out of sight from the start causes no
// call.
PerRun<std::vector<Watched>> watched;

} // namespace

void Visibility::Watch(MeshRenderer& renderer) {
    if (std::ranges::find(*watched, Ref(&renderer), &Watched::renderer) == watched->end())
        watched->push_back({&renderer});
}

void Visibility::Update(Pixels screenSize) {
    std::erase_if(*watched, [](const Watched& entry) { return !entry.renderer; });
    if (watched->empty())
        return;

    std::vector<Sight> sights;
    for (const Camera* camera : RunningList<Camera>::All())
        if (camera->target || camera == Camera::Main())
            sights.emplace_back(*camera, screenSize);

    std::vector<Watched> changed;
    for (Watched& entry : *watched) {
        MeshRenderer& renderer = *entry.renderer;
        const auto sees = [&](const Sight& sight) { return renderer.IsInSight(sight); };
        // A renderer that stops running counts as out of sight, and so its object is told that it
        // left the view.
        const bool isVisible = renderer.IsRunning() && std::ranges::any_of(sights, sees);
        if (std::exchange(entry.isVisible, isVisible) != isVisible)
            changed.push_back(entry);
    }

    // An earlier hook may have destroyed this renderer, so the reference is tested again.
    for (const Watched& entry : changed)
        if (entry.renderer)
            Hooks::VisibilityChanged(entry.renderer->Object(), entry.isVisible);
}

} // namespace engine
