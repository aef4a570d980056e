/*
 * Drives the time scale through locks, scene changes and the flags of a freezer component.
 * TimeManager keeps the wanted scale apart from the locks, and Clock::TimeScale() shows what comes
 * out of both. A released lock takes effect in a later frame, so the tests run Frames() before
 * they read the clock again.
 */
#include "foundation/audio_time/time_manager.h"
#include "support/engine_test.h"

using namespace engine;

using TimeArbiter = EngineTest;

TEST_F(TimeArbiter, ALockHoldsTheWantedScaleBackUntilItIsReleased) {
    SceneObject& panel = Make("name: Panel");
    TimeManager::FreezeTime(panel);
    // A second lock by the same object does not add up: the single UnFreezeTime below is enough to
    // let time run.
    TimeManager::FreezeTime(panel);
    Frames();
    TimeManager::SetScale(2);
    EXPECT_EQ(Clock::TimeScale(), 0);
    EXPECT_TRUE(TimeManager::IsTimeFreeze());

    TimeManager::UnFreezeTime(panel);
    Frames();
    EXPECT_EQ(Clock::TimeScale(), 2);
    EXPECT_EQ(Logged("Fix TimeSale :2"), 1);
}

TEST_F(TimeArbiter, OneCopySurvivesTheSceneAndItsLocksDoNot) {
    EnterScene("Yard", R"(
- components: {TimeFreezer: {alwaysFreeze: true}}
- components: {TimeManager: }
- components: {TimeManager: })");
    EXPECT_EQ(Clock::TimeScale(), 0);

    EnterScene("Street");
    Frames();
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_EQ(FindAll<TimeManager>().size(), 1u);
}

TEST_F(TimeArbiter, AFreezerGoesByItsFlagsAndTheSceneName) {
    struct Case {
        const char* fields;
        bool whileShown, afterwards;
    };
    // The keyword GAM matches "Minigame" regardless of case, while shop does not. With
    // alwaysFreeze alone the freeze outlasts the hidden panel; adding alwaysUnFreeze ends it.
    for (const auto& [fields, whileShown, afterwards] : {Case{"freezeTimeSceneKeywords: [GAM]", true, false},
                                                         {"freezeTimeSceneKeywords: [shop]", false, false},
                                                         {"alwaysFreeze: true, alwaysUnFreeze: true", true, false},
                                                         {"alwaysFreeze: true", true, true}}) {
        EnterScene("Minigame");
        SceneObject& panel = Make(fmt::format("components: {{TimeFreezer: {{{}}}}}", fields));
        EXPECT_EQ(TimeManager::IsTimeFreeze(), whileShown) << fields;
        panel.SetActive(false);
        EXPECT_EQ(TimeManager::IsTimeFreeze(), afterwards) << fields;
    }
}
