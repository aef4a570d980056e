#pragma once

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace engine {

struct Daylight;

/// The scene's sky, the light that comes from it, and its haze. The rest of the weather's look follows from these: a
/// dim skyColor brings on the lamps, and a grey sky wets the ground.
class Atmosphere : public Component {
public:
    Asset<Material> sky;
    Color skyColor{0.58f, 0.63f, 0.73f, 1}; // the light in the shade
    float hazeStart = 60;                   // metres
    float hazeEnd = 520;

    /// None when the scene has none.
    static Atmosphere* Current();

    /// Fills in all but the sun, which must be set already.
    void Describe(Daylight& daylight) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    DESCRIBE(Atmosphere, Component, sky, skyColor, hazeStart, hazeEnd)
};

} // namespace engine
