/*
 * Plays street levels under each weather number and checks the sky, the light, the rain and the
 * rain's sound. StartLevel writes the number into the level's data and then enters the scene. The
 * scene's changer applies the weather only after a short delay, so tests pass 0.3 to 0.5 seconds
 * before they look at the result. Most rain tests then move ParkCube, the bus, into and out of the
 * Tunnel box.
 */
#include "driving/world/road_map/road_map_creator.h"
#include "driving/world/weather/scene_changer.h"
#include "driving/world/weather/weather_ctrl.h"
#include "driving/world/weather/weather_follow.h"
#include "engine/audio/volumes.h"
#include "engine/render/atmosphere.h"
#include "foundation/audio_time/time_manager.h"
#include "foundation/data/main.h"
#include "support/engine_test.h"

#include <set>

using namespace engine;

namespace {

// Level weather numbers count from 1, so evening is entry 1 of weatherList; 0 asks for a draw.
constexpr int evening = 2, rainy = 3;

struct Weather : EngineTest {
    void StartLevel(int weatherNumber) {
        // The number is written into the same level that is made current, and before the scene is
        // entered.
        Main::Sington()->GetUserData()->nowlevel = 1;
        Main::Sington()->GetNowLevelData(1)->weather = weatherNumber;
        // The tunnel's box is 10 wide around the origin, so x = 0 is under cover and x = 50 is
        // outside. The camera rig stands at x = 7, a place that the rain can be recognised by.
        EnterScene("street", R"(
            - {name: CameraRig, position: [7, 0, 0]}
            - include: ingame/weather
            - {name: Tunnel, layer: Zone, components: {BoxCollider: {size: 10, isTrigger: true}, NoRainTrigger: {}}}
            - {name: ParkCube, layer: Sensor, position: [50, 0, 0], components: {BoxCollider: {isTrigger: true}}})");
        changer = FindFirst<SceneChanger>();
    }

    bool RainsWithBusAt(float x) {
        // The move lasts beyond the call, so some tests call this only to place the bus. The time
        // that passes afterwards lets the triggers notice it.
        FindObject("ParkCube")->Pose().SetPosition({x, 0, 0});
        Pass(0.1);
        return changer->rain->IsActive();
    }

    Ref<SceneChanger> changer;
};

} // namespace

TEST_F(Weather, TheLevelsWeatherComesAfterAMoment) {
    StartLevel(evening);
    // A copy, so later changes to the list don't touch what is expected.
    const WeatherData wanted = changer->weatherList[1];
    Pass(0.2);
    // The delay lies between 0.2 and 0.4 seconds: the look is still the old one here and complete
    // after the next wait.
    EXPECT_NE(Atmosphere::Current()->skyColor, wanted.skyColor);

    Pass(0.2);
    EXPECT_EQ(Atmosphere::Current()->skyColor, wanted.skyColor);
    EXPECT_EQ(Atmosphere::Current()->sky->GetColor("_Tint"), wanted.skyBoxColor);
    EXPECT_EQ(Resources::Load<Material>("Water")->GetColor("_horizonColor"), wanted.waterColor);
    EXPECT_EQ(changer->light->color, wanted.lightColor);
    EXPECT_EQ(changer->light->intensity, wanted.lightValue);

    // Makes entry 2 a copy of entry 1 with rain added. Once entry 1 is given rain too, the two
    // must match in everything that is written out.
    changer->GetWeather3();
    changer->weatherList[1].rain = true;
    EXPECT_EQ(WriteValue(changer->weatherList[2]).ToYaml(), WriteValue(changer->weatherList[1]).ToYaml());
}

TEST_F(Weather, TheSceneAfterANightLevelHasItsOwnSky) {
    // The sky material is a shared resource that levels tint, so the day's colour is read before a
    // level starts.
    const Color day = Resources::Load<Material>("Sky")->GetColor("_Tint");
    StartLevel(4);
    Pass(0.4);
    EnterScene("menu", "[{from: World/Daylight}]");
    EXPECT_EQ(Atmosphere::Current()->sky->GetColor("_Tint"), day);
}

TEST_F(Weather, NumberZeroDrawsAnyWeatherAndTheTunnelFollowsTheDraw) {
    std::set<std::string> looks;
    // If the four looks are equally likely, 24 starts miss one of them in only about 0.4 % of runs
    // (4 × 0.75^24).
    for (int start = 0; start < 24; ++start) {
        StartLevel(0);
        Pass(0.4);
        looks.insert(ToText(Atmosphere::Current()->skyColor));

        // Read while the bus is still outside. Cover stops the rain, startRain remembers the draw,
        // and leaving brings back rain only if there was some.
        const bool rains = changer->rain->IsActive();
        EXPECT_FALSE(RainsWithBusAt(0));
        EXPECT_EQ(changer->startRain, rains);
        EXPECT_EQ(RainsWithBusAt(50), rains);
    }
    EXPECT_EQ(looks.size(), 4u);
}

TEST_F(Weather, TheTunnelLeavesTheRainAloneUntilTheWeatherHasCome) {
    StartLevel(rainy);
    const auto rainsWithBusAt = [&](float x) {
        FindObject("ParkCube")->Pose().SetPosition({x, 0, 0});
        // A few frames rather than RainsWithBusAt's 0.1 seconds keep both moves well inside the
        // delay.
        Frames(3);
        return changer->rain->IsActive();
    };
    EXPECT_FALSE(rainsWithBusAt(0));
    // Leaving the tunnel must not start the rain before the weather itself does.
    EXPECT_FALSE(rainsWithBusAt(50));
    Pass(0.3);
    EXPECT_TRUE(changer->rain->IsActive());
}

TEST_F(Weather, AnUnknownNumberKeepsTheScenesLook) {
    // The nearest numbers on either side of the valid 0 to 4.
    for (const int number : {-1, 5}) {
        StartLevel(number);
        const Color before = Atmosphere::Current()->skyColor;
        Pass(0.4);
        EXPECT_EQ(Atmosphere::Current()->skyColor, before);
        EXPECT_FALSE(RainsWithBusAt(0) || RainsWithBusAt(50));
    }
    // One message for each of the two numbers.
    EXPECT_EQ(Logged("no weather"), 2);
}

TEST_F(Weather, RainIsHeardExceptInAPauseWithSoundOffOrUnderCover) {
    StartLevel(rainy);
    Pass(0.5);
    const Ref<AudioSource> sound = FindFirst<weatherFollow>()->rainaudio;
    EXPECT_EQ(changer->rain->Pose().Position().x, 7);
    // Silence may come from a stopped source or from a gain of zero; either counts.
    const auto isHeard = [&] {
        Frames();
        return sound->IsPlaying() && sound->Gain() > 0;
    };
    EXPECT_TRUE(isHeard());

    TimeManager::SetScale(0);
    EXPECT_FALSE(isHeard());
    TimeManager::SetScale(1);
    EXPECT_TRUE(isHeard());

    // Called for the move alone; the sound is judged by isHeard.
    RainsWithBusAt(0);
    EXPECT_FALSE(isHeard());
    RainsWithBusAt(50);
    EXPECT_TRUE(isHeard());

    // The bus is outside again and time is running, so only the volume can silence the rain.
    Volumes::SetEffects(0);
    EXPECT_FALSE(isHeard());
}

TEST_F(Weather, SnowDimsTheSkyAndNeverStops) {
    auto& snow = Make<WeatherCtrl>(R"(
        components: {WeatherCtrl: {sky: Sky, snow1: Light, snow2: Heavy}}
        children: [{name: Light, active: false}, {name: Heavy, active: false}])");
    snow.SetBigSnow();
    EXPECT_EQ(snow.sky->GetFloat("_Exposure"), 0.83f);
    // Going back to normal restores the exposure, but the heavy snow that was switched on stays.
    snow.SetNormal();
    EXPECT_EQ(snow.sky->GetFloat("_Exposure"), 1.73f);
    EXPECT_TRUE(snow.snow2->IsActive());
    EXPECT_FALSE(snow.snow1->IsActive());
}

TEST_F(Weather, TheRoadMapsWeatherSetsTheSkysExposure) {
    StartLevel(1);
    const Asset<Material> sky = Atmosphere::Current()->sky;
    // This number is separate from the level's: 0 means a fixed exposure of 1.73, not a draw, 1
    // means 1.15, and the others tried, even -1, give 0.83.
    for (const auto& [weather, exposure] : {std::pair{0, 1.73f}, {1, 1.15f}, {2, 0.83f}, {3, 0.83f}, {-1, 0.83f}}) {
        Make(fmt::format("components: {{RoadMapCreator: {{weather: {}}}}}", weather));
        Frames();
        EXPECT_EQ(sky->GetFloat("_Exposure"), exposure) << weather;
    }
}

TEST_F(Weather, RainWithoutATargetStaysWhereItIs) {
    StartLevel(rainy);
    Pass(0.5);
    weatherFollow& follower = *FindFirst<weatherFollow>();
    follower.target = nullptr;
    // With a target the rain would go along to x = 90; without one it keeps its last place and
    // goes on sounding.
    FindObject("CameraRig")->Pose().SetPosition({90, 0, 0});
    Frames();
    EXPECT_EQ(follower.Pose().Position().x, 7);
    EXPECT_TRUE(follower.rainaudio->IsPlaying());
}
