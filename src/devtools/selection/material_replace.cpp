/*
 * Swaps materials by paired lists on the objects of the components that a selector has already
 * found. The selector's search has to run first, because Replace only reads its results.
 */
#include "devtools/selection/material_replace.h"

#include "engine/core/text.h"
#include "engine/render/mesh_renderer.h"

using namespace engine;

void MaterialReplace::Reset() {
    selector = Get<SelectorRendererCondition>();
}

void MaterialReplace::Replace() {
    if (!selector || !selector->targetSelector) {
        LogError("MaterialReplace needs a SelectorRendererCondition with a selector");
        return;
    }

    // Surplus old materials are reported and left alone, while the complete pairs are still
    // applied; surplus new ones are ignored silently.
    const size_t pairs = std::min(oldMaterials.size(), newMaterials.size());
    if (oldMaterials.size() > pairs) {
        std::vector<std::string> unpaired;
        for (size_t index = pairs; index < oldMaterials.size(); ++index)
            unpaired.push_back(oldMaterials[index] ? oldMaterials[index]->path : "none");
        LogError("MaterialReplace on \"{}\" has no new material for {}", Object().name, Join(unpaired, ", "));
    }

    for (const Ref<Component>& result : selector->targetSelector->results) {
        if (!result)
            continue;
        std::vector<Asset<Material>> materials = SelectorRendererCondition::MaterialsOf(*result);
        for (size_t pair = 0; pair < pairs; ++pair)
            std::ranges::replace(materials, oldMaterials[pair], newMaterials[pair]);

        const std::vector<MeshRenderer*> parts = result->Object().GetAll<MeshRenderer>();
        // Relies on MaterialsOf giving one material for each MeshRenderer of the object, in the
        // order of GetAll.
        for (size_t slot = 0; slot < parts.size(); ++slot)
            parts[slot]->material = materials[slot];
    }
}
