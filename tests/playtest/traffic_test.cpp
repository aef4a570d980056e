/*
 * Drives through the town for ten minutes and looks at the traffic in every frame. New cars must
 * keep coming, their number must reach the limit but not pass it, and none may stand for 30
 * seconds. The counting component looks up the traffic system when it is built, so it is added
 * after the scene has started.
 */
#include "driving/world/traffic/easy_traffic_system.h"
#include "driving/world/traffic/npc_car.h"
#include "engine/storage/stored_settings.h"
#include "foundation/data/main.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/playthrough.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// Keeps count of the traffic in every frame.
class Census : public Component {
public:
    // Entries are never removed, so the size grows only with cars not seen before.
    std::map<EntityId, float> secondsStanding;
    float longestStand = 0;
    int mostAtOnce = 0;

private:
    void OnFrame() override {
        int cars = 0;
        for (const Ref<NpcCar> car : system->npcList) {
            if (!car)
                continue;
            ++cars;
            float& standing = secondsStanding[car.Id()];
            // One frame at 0.5 or faster sets the time back to 0, so separate stops do not add up.
            standing = car->nowSpeed < 0.5f ? standing + Clock::FrameTime() : 0;
            longestStand = std::max(longestStand, standing);
        }
        mostAtOnce = std::max(mostAtOnce, cars);
    }

    Ref<EasyTrafficSystem> system = FindFirst<EasyTrafficSystem>();
};

} // namespace

TEST(TownTraffic, KeepsComingForTenMinutesWithinItsLimitAndNeverJams) {
    playtest::Playthrough play({.strict = true});
    play.Open();
    StoredSettings::SetInt("FristTime_Set", 1);
    StoredSettings::SetInt("IsFreeMode", 1);
    play.Start("ingame");
    const Census& census = SceneObject::Create("Census").Add<Census>();

    for (int minute = 0; minute < 10; ++minute) {
        const size_t seen = census.secondsStanding.size();
        Main::Sington()->GetUserData()->gameOil = 100;
        ASSERT_EQ(autopilot::Drive(play, 60), "driving");
        EXPECT_GE(census.secondsStanding.size(), seen + 3) << "in minute " << minute;
    }
    EXPECT_EQ(census.mostAtOnce, FindFirst<EasyTrafficSystem>()->maxNpc);
    EXPECT_LT(census.longestStand, 30);
}
