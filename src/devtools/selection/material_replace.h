#pragma once

#include "devtools/selection/selector_conditions.h"

/// An edit-time tool: swaps materials on the renderers that its condition's selector has selected.
class MaterialReplace : public engine::Component {
public:
    std::vector<engine::Asset<engine::Material>> oldMaterials;
    std::vector<engine::Asset<engine::Material>> newMaterials;
    engine::Ref<SelectorRendererCondition> selector;

    void Reset();
    /// Each pair in turn, over every slot: a material that an earlier pair brought in is swapped again by a later one.
    void Replace();

private:
    void OnReset() override { Reset(); }
    const engine::ClassInfo* Companion() const override { return &engine::ClassOf<SelectorRendererCondition>(); }

    DESCRIBE(MaterialReplace, Component, oldMaterials, newMaterials, selector, Reset, Replace)
};
