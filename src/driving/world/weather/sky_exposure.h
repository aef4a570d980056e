#pragma once

#include "engine/render/material.h"

/// How much snow the weather lets fall.
enum class Snowfall { None, Light, Heavy };

/// Dims the sky to suit the snow. Does nothing without a material.
inline void ExposeSky(const engine::Asset<engine::Material>& sky, Snowfall snowfall) {
    constexpr float exposures[] = {1.73f, 1.15f, 0.83f};
    if (sky)
        sky->SetFloat("_Exposure", exposures[static_cast<int>(snowfall)]);
}
