#pragma once

#include "engine/core/node.h"

#include <cstdint>

namespace engine {

/// The layers that data/project.yaml names. Cameras and rays choose objects by layer.
struct Layers {
    static constexpr int capacity = 32;

    /// -1 for an unknown name.
    static int Named(std::string_view name);
    /// The layer that a content file names. Throws ContentError.
    static int Require(const Node& name);
    static const std::vector<std::string>& Names();
};

/// A set of layers. Written as a list of names, or `all`.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    bool Has(int layer) const { return bits >> (layer & (Layers::capacity - 1)) & 1; }
    bool operator==(const LayerMask&) const = default;
};

void ReadValue(const Node& node, LayerMask& mask);
Node WriteValue(LayerMask mask);

} // namespace engine
