/*
 * Applies one entry of the weather list to the sky, water, light and rain, or reads the present
 * look back into an entry. OnCreate copies the materials and, after a short delay, Init picks the
 * level's weather. Covered zones then switch the rain through HoldRainOff, and OnDestroy writes
 * the copies back.
 */
#include "driving/world/weather/scene_changer.h"

#include "driving/world/weather/sky_exposure.h"
#include "engine/render/atmosphere.h"
#include "foundation/data/main.h"

using namespace engine;

namespace {

constexpr float startDelay = 0.3f; // seconds
constexpr int anyWeather = 0;      // in a level's record; the others count from 1
constexpr int weatherCount = 4;

Asset<Material> CurrentSky() {
    const Atmosphere* atmosphere = Atmosphere::Current();
    return atmosphere ? atmosphere->sky : nullptr;
}

} // namespace

void SceneChanger::FreashScene() {
    const Ref<Main> main = Main::Sington();
    const int number = main->GetNowLevelData(main->GetUserData()->nowlevel)->weather;
    // A record of 3 gives index 2, and 0 draws an index from 0 to 3. A negative record becomes -1,
    // which WeatherAt logs and refuses.
    levelWeather = number == anyWeather ? Chance().Int(0, weatherCount) : std::max(number, 0) - 1;
    // SetWeatherData alone leaves levelWeather as it is, so covered zones go by the level's
    // weather even after another has been shown.
    SetWeatherData(levelWeather);
}

void SceneChanger::SetWeatherData(int index) {
    const WeatherData* weather = WeatherAt(index);
    if (!weather)
        return;

    if (const Asset<Material> currentSky = CurrentSky())
        currentSky->SetColor("_Tint", weather->skyBoxColor);
    if (Atmosphere* atmosphere = Atmosphere::Current())
        atmosphere->skyColor = weather->skyColor;
    if (water)
        water->SetColor("_horizonColor", weather->waterColor);
    light->color = weather->lightColor;
    light->intensity = weather->lightValue;
    rain->SetActive(weather->rain);
}

void SceneChanger::GetWeatherData(int index) {
    WeatherData* weather = WeatherAt(index);
    if (!weather)
        return;

    if (const Asset<Material> currentSky = CurrentSky())
        weather->skyBoxColor = currentSky->GetColor("_Tint");
    if (const Atmosphere* atmosphere = Atmosphere::Current())
        weather->skyColor = atmosphere->skyColor;
    if (water)
        weather->waterColor = water->GetColor("_horizonColor");
    weather->lightColor = light->color;
    // The entry's rain flag is not read from the scene and keeps its value.
    weather->lightValue = light->intensity;
}

void SceneChanger::SetNormal() {
    ExposeSky(CurrentSky(), Snowfall::None);
}

void SceneChanger::SetSmallSnow() {
    ExposeSky(CurrentSky(), Snowfall::Light);
}

void SceneChanger::SetBigSnow() {
    ExposeSky(sky, Snowfall::Heavy);
}

void SceneChanger::OnCreate() {
    // The copies must be made before Init runs, because SetWeatherData changes the materials in
    // place.
    for (const Asset<Material>& material : {sky, water})
        if (material)
            borrowed.emplace_back(material, *material);
    InvokeAfter(startDelay, &SceneChanger::Init);
}

void SceneChanger::OnDestroy() {
    // Writes into the same material objects, so whoever else holds them sees the old look again.
    for (const auto& [material, asFound] : borrowed)
        *material = asFound;
}

void SceneChanger::HoldRainOff(bool held) {
    // Without this check, leaving a covered zone would turn rain on in dry weather. It also covers
    // the time before Init, when levelWeather is -1.
    if (!IsWeather(levelWeather) || !weatherList[levelWeather].rain)
        return;

    rain->SetActive(!held);
    startRain = held;
}

WeatherData* SceneChanger::WeatherAt(int index) {
    if (IsWeather(index))
        return &weatherList[index];

    LogWarning("SceneChanger has no weather at index {}", index);
    return nullptr;
}
