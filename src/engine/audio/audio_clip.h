#pragma once

#include "engine/core/resources.h"

namespace engine {

/// A baked sound. Only its measures are read here; its samples stay in the file until it is heard.
struct AudioClip : Resource {
    static constexpr ResourceKind kind{"audio", ".flac"};
    static Asset<AudioClip> Read(const std::filesystem::path& file);

    std::filesystem::path file;
    float length = 0; // seconds
};

} // namespace engine
