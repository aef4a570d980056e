#pragma once

#include "bake/models/language/scope.h"
#include "bake/models/mesh/outline.h"

namespace bake {

/// The bare shape that an entry names with `box`, `cylinder`, `hull` and so on; none if it names no shape.
std::optional<Mesh> ReadSolid(const Value& entry);

/// From `rect`, `circle` or `outline`, with `round`, `segments` and `sides`; and from `along` and `span`.
Prism ReadPrism(const Value& entry);

} // namespace bake
