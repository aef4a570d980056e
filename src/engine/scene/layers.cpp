/*
 * Turns layer names into bit positions and back. A name's place in the project's list is its layer
 * number, and bit n of a mask stands for layer n.
 */
#include "engine/scene/layers.h"

#include "engine/core/per_run.h"
#include "engine/core/resources.h"

#include <algorithm>

namespace engine {

const std::vector<std::string>& Layers::Names() {
    static PerRun<std::vector<std::string>> names{[](std::vector<std::string>& list) {
        const Node& layers = ProjectSettings()["layers"];
        // A mask has 32 bits, so a 33rd name would have no bit to stand for it.
        if (layers.Items().size() > capacity)
            layers.Fail("there are too many layers");
        ReadValue(layers, list);
    }};
    return *names;
}

int Layers::Named(std::string_view name) {
    const auto found = std::ranges::find(Names(), name);
    return found == Names().end() ? -1 : static_cast<int>(found - Names().begin());
}

int Layers::Require(const Node& name) {
    const int layer = Named(name.Text());
    if (layer < 0)
        name.FailUnknown("layer", name.Text(), Names());
    return layer;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names)
        mask.bits |= 1u << Layers::Require(Node::Scalar(std::string(name)));
    return mask;
}

void ReadValue(const Node& node, LayerMask& mask) {
    mask = {};
    // With the layers a, b, c, the list [a, c] gives 1 | 4 = 5. `all` also sets the bits that no
    // layer has.
    for (const Node& name : node.OneOrMore())
        mask.bits |= name.Text() == "all" ? LayerMask::All().bits : 1u << Layers::Require(name);
}

Node WriteValue(LayerMask mask) {
    // Only the full 32 bits are written as `all`. A mask with just the bits of the named layers
    // becomes a list.
    if (mask == LayerMask::All())
        return Node::Scalar("all");

    Node names = Node::List();
    for (int layer = 0; layer < std::ssize(Layers::Names()); ++layer)
        if (mask.Has(layer))
            names.Append(Node::Scalar(Layers::Names()[layer]));
    return names;
}

} // namespace engine
