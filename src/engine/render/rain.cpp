/*
 * Adds one raindrop mesh to the view of a camera that shows its layer; the material is fetched at
 * first use and kept.
 */
#include "engine/render/rain.h"

#include "engine/render/built_in_meshes.h"
#include "engine/render/viewing/sight.h"
#include "engine/render/viewing/view.h"

namespace engine {

void Rain::AddTo(View& view, const Sight& sight) {
    if (!material)
        material = Resources::Require<Material>(Node::Scalar("Engine/Rain"));
    if (sight.ShowsLayer(Object().Layer()))
        view.items.push_back({&built_in_meshes::Raindrops(), material.get()});
}

} // namespace engine
