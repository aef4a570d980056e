#pragma once

#include "engine/core/maths.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

using Pixels = glm::ivec2;
/// Red, green, blue and alpha, a byte each.
using PackedColor = glm::u8vec4;

inline PackedColor Pack(Color color) {
    return PackedColor(glm::clamp(color.ToVec4(), 0.0f, 1.0f) * 255.0f + 0.5f);
}

/// A picture in memory, top row first, with straight alpha.
struct Image {
    Pixels size{0};
    std::vector<PackedColor> pixels;

    /// `y` counts from the top.
    Color At(int x, int y) const;
    /// False when the file could not be written.
    bool WritePng(const std::filesystem::path& file) const;
};

} // namespace engine
