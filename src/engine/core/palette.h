#pragma once

#include "engine/core/maths.h"

#include <optional>
#include <string>
#include <vector>

// The game's own named colours, from data/palette.yaml. ParseColor knows them, so they serve wherever a colour does.
namespace engine {

std::optional<Color> PaletteColor(std::string_view name);
std::vector<std::string> PaletteNames();

} // namespace engine
