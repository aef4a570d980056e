/*
 * Works out a Daylight from the scene's sky colour, sky material and haze distances. The steps
 * build on one another: the sky colour gives the darkness, the saturation of the material's tint
 * gives the overcast, and the overcast then deepens the darkness and draws the haze nearer.
 * Running atmospheres stand in a RunningList, of which Current takes the first.
 */
#include "engine/render/atmosphere.h"

#include "engine/render/viewing/running_list.h"
#include "engine/render/viewing/view.h"

#include <glm/gtx/component_wise.hpp>

namespace engine {
namespace {

constexpr float normalExposure = 1.73f;
constexpr float duskBrightness = 0.58f, nightBrightness = 0.32f; // of the light in the shade
constexpr float fairSaturation = 0.36f, greySaturation = 0.2f;   // of the sky's tint
constexpr float noonSaturation = 0.35f, sunsetSaturation = 0.7f; // of the sunlight
constexpr float sightInRain = 0.7f;
constexpr float darknessInRain = 0.42f; // lit windows cheer up a grey day

float Brightness(Vec3 color) {
    return glm::dot(color, Vec3(0.3f, 0.59f, 0.11f));
}

// Grey gives 0 and a pure hue 1. The floor of 1e-4 keeps black from dividing by zero.
float Saturation(Vec3 color) {
    return 1 - glm::compMin(color) / std::max(glm::compMax(color), 1e-4f);
}

/// The sky pales towards the horizon, where a low red sun also sets it aglow.
Vec3 HorizonOf(Vec3 tint, Vec3 sky, Vec3 sun) {
    // Saturation cannot tell a red light from a blue one, so only a sun with more red than blue
    // counts as setting.
    const float sunset = sun.r > sun.b ? ShareBetween(noonSaturation, sunsetSaturation, Saturation(sun)) : 0;
    return (0.42f - 0.3f * sunset) * tint + 0.46f * sky + (0.78f + 0.7f * sunset) * sun;
}

} // namespace

Atmosphere* Atmosphere::Current() {
    return RunningList<Atmosphere>::First();
}

void Atmosphere::Describe(Daylight& daylight) const {
    daylight.sky = skyColor.ToVec4();
    daylight.darkness = ShareBetween(duskBrightness, nightBrightness, Brightness(daylight.sky));

    if (sky) {
        const Vec3 tint = sky->GetColor("_Tint").ToVec4();
        // The root softens the material's exposure: 1.73 gives 1, and four times as much gives
        // only 2. A negative value is raised to 0 first, as it has no root.
        const float exposure = std::sqrt(std::max(sky->GetFloat("_Exposure"), 0.0f) / normalExposure);
        daylight.zenith = tint * exposure;
        daylight.horizon = glm::min(HorizonOf(tint, daylight.sky, daylight.sun) * exposure, 1.0f);
        daylight.overcast = ShareBetween(fairSaturation, greySaturation, Saturation(tint));
    }

    daylight.darkness = std::max(daylight.darkness, darknessInRain * daylight.overcast);
    daylight.hazeStart = Blend(hazeStart, 0, daylight.overcast);
    // Under a full overcast, a haze end of 520 comes in to 364.
    daylight.hazeEnd = Blend(hazeEnd, hazeEnd * sightInRain, daylight.overcast);
}

void Atmosphere::OnEnable() {
    RunningList<Atmosphere>::Join(this);
}

void Atmosphere::OnDisable() {
    RunningList<Atmosphere>::Leave(this);
}

} // namespace engine
