#pragma once

#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"

/// The look of one weather.
struct WeatherData {
    engine::Color skyBoxColor; // the sky's tint
    engine::Color skyColor;    // the light in the shade
    engine::Color waterColor;
    engine::Color lightColor;
    float lightValue = 0;
    bool rain = false;

    DESCRIBE_RECORD(WeatherData, skyBoxColor, skyColor, waterColor, lightColor, lightValue, rain)
};

/// Gives the driving scene the weather of its level.
class SceneChanger : public engine::Component {
public:
    engine::Asset<engine::Material> sky;
    engine::Ref<engine::SceneObject> rain;
    engine::Asset<engine::Material> water;
    std::vector<WeatherData> weatherList;
    engine::Ref<engine::Light> light;
    bool startRain = false; // a covered zone holds the rain off

    void Init() { FreashScene(); }
    void FreashScene();

    /// An index that names no weather is logged and changes nothing.
    void SetWeatherData(int index);
    void SetWeather1() { SetWeatherData(0); }
    void SetWeather2() { SetWeatherData(1); }
    void SetWeather3() { SetWeatherData(2); }
    void SetWeather4() { SetWeatherData(3); }

    /// For authoring: keeps the scene's present look as that weather.
    void GetWeatherData(int index);
    void GetWeather1() { GetWeatherData(0); }
    void GetWeather2() { GetWeatherData(1); }
    void GetWeather3() { GetWeatherData(2); }
    void GetWeather4() { GetWeatherData(3); }

    /// For covered zones. Both do nothing unless the level's weather has rain.
    void StopRain() { HoldRainOff(true); }
    void StartRain() { HoldRainOff(false); }

    void SetNormal();
    void SetSmallSnow();
    void SetBigSnow();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void HoldRainOff(bool held);
    bool IsWeather(int index) const { return index >= 0 && index < std::ssize(weatherList); }
    WeatherData* WeatherAt(int index);

    int levelWeather = -1; // the index that FreashScene chose
    /// The materials outlive the scene, so they are put back as they were found.
    std::vector<std::pair<engine::Asset<engine::Material>, engine::Material>> borrowed;

    DESCRIBE(SceneChanger, Component, sky, rain, water, weatherList, light, startRain, levelWeather, Init, FreashScene,
             SetWeatherData, SetWeather1, SetWeather2, SetWeather3, SetWeather4, GetWeatherData, GetWeather1,
             GetWeather2, GetWeather3, GetWeather4, StopRain, StartRain, SetNormal, SetSmallSnow, SetBigSnow)
};
