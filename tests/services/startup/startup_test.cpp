#include "engine/scene/running/hooks.h"
#include "engine/ui/graphics/ui_image.h"
#include "services/services_test.h"
#include "services/startup/app_version_action.h"
#include "services/startup/permission_manager.h"
#include "services/startup/screen_sleep_manager.h"

using namespace engine;
using namespace testing;
using platform::PermissionAnswer;

namespace {

class SplashTest : public ServicesTest {
public:
    // Cover is replaced by an empty scene. The files lie in the test's own folder, so they outlast
    // Restart.
    SplashTest() {
        WriteContent("scenes/Cover.yaml", "[]");
        WriteContent("scenes/Welcome.yaml", "[{name: Greeting}]");
        WriteContent("scenes/Broken.yaml", "[{unusable: true}]");
    }

    // The fields go into the braces of SplashScreen as they stand, after a comma; an empty text is
    // fine, for YAML allows a trailing comma there. The doubled braces are single ones once
    // formatted.
    void EnterSplash(std::string_view fields) {
        EnterScene("Splash", fmt::format(R"(
            - components: {{Canvas: {{}}, SplashScreen: {{splashImage: Logo, {}}}}}
              children: [{{name: Logo, active: false, rect: {{size: 100}}, components: {{UiImage: {{}}}}}}])",
                                         fields));
    }
};

// Starts the game's own first scene with nothing scripted. The display count has to reach 1 and
// then 2, which also shows that the settings outlast Restart.
TEST_F(SplashTest, TheGamesOwnReachesTheTitleInTimeAtEveryLaunch) {
    // From the second launch on, the splash waits out the more-games list's time-out of 3 s.
    for (const int launch : {1, 2}) {
        Scenes::Load(Scenes::NameAt(0));
        Pass(4);
        EXPECT_EQ(Scenes::ActiveName(), "Cover");
        EXPECT_EQ(StoredSettings::Int("hasStartUpBefore"), 1);
        EXPECT_EQ(StoredSettings::Int("splashscreen display times {0}"), launch);
        EXPECT_TRUE(Os().IsScreenKeptAwake());
        EXPECT_TRUE(Hub().IsRewardAdReady());
        Restart();
    }
}

// Game time stands still here, so the logos must run on real time. The checks fall at about 0.75,
// 2.25, 3.85 and 4.15 s after the scene is entered, and the scene changes between the last two.
TEST_F(SplashTest, ShowsItsLogosInTurnAndKeepsTheLast) {
    Clock::SetTimeScale(0);
    EnterSplash("splashAnims: [{useScale: true}, {}, {useScale: true}]");
    const std::vector<UiImage*> logos = FindAll<UiImage>();
    ASSERT_THAT(logos, SizeIs(3));
    const auto seen = [&] { return std::vector{logos[0]->color.a, logos[1]->color.a, logos[2]->color.a}; };

    Pass(0.75);
    EXPECT_THAT(seen(), ElementsAre(1, 0, 0));
    Pass(1.5);
    EXPECT_THAT(seen(), ElementsAre(0, 1, 0));
    EXPECT_GT(logos[2]->Pose().LocalScale().x, 1);
    Pass(1.6);
    ASSERT_EQ(Scenes::ActiveName(), "Splash");
    EXPECT_THAT(seen(), ElementsAre(0, 0, 1));
    Pass(0.3);
    EXPECT_EQ(Scenes::ActiveName(), "Cover");
}

// The first run ends in Welcome with no ad on the screen. The second finds the settings of the
// first, so it goes to Cover, and there the ad does show.
TEST_F(SplashTest, AFirstStartSceneComesOnceAndWithoutAnAd) {
    for (const std::string scene : {"Welcome", "Cover"}) {
        FillEveryKind();
        EnterSplash("firstStartUpScene: Welcome, showSplashLoadingAd: true");
        Pass(4);
        EXPECT_EQ(Scenes::ActiveName(), scene);
        EXPECT_EQ(Network().IsCoveringScreen(), scene == "Cover");
        Restart();
    }
}

TEST_F(SplashTest, WaitsForTheMoreGamesListFromTheSecondLaunchOn) {
    // Makes this run count as a later launch; a first one would not wait for the list.
    StoredSettings::SetInt("hasStartUpBefore", 1);
    // Must come before the splash is entered, so that the splash asks the scripted promotion. That
    // one answers only when the test calls listSucceeds.
    ScriptedPromotion& promotion = ScriptPromotion();
    EnterSplash("");
    // Longer than the 4 s that are enough for a whole launch above, so only the open request can
    // be holding the splash.
    Pass(5);
    ASSERT_EQ(Scenes::ActiveName(), "Splash");

    promotion.listSucceeds();
    Frames();
    EXPECT_EQ(Scenes::ActiveName(), "Cover");
    EXPECT_EQ(StoredSettings::Int("splashscreen house-ad page popup times {0}"), 1);
}

// Greeting can be found while Splash is still the active scene, so the preload scene is added
// beside it and does not replace it.
TEST_F(SplashTest, AddsItsPreloadSceneFirst) {
    EnterSplash("preloadScene: Welcome");
    Pass(2.9);
    EXPECT_EQ(Scenes::ActiveName(), "Splash");
    EXPECT_TRUE(FindObject("Greeting"));
    Pass(0.6);
    EXPECT_EQ(Scenes::ActiveName(), "Cover");
}

TEST_F(SplashTest, GoesOnPastScenesThatCannotBeLoaded) {
    for (const std::string_view field : {"preloadScene", "firstStartUpScene"}) {
        for (const std::string_view scene : {"Missing", "Broken"}) {
            // The settings outlast Restart, so they are cleared as well. Otherwise the second pass
            // would count as a later launch and never try firstStartUpScene.
            Restart();
            StoredSettings::RemoveAll();
            EnterSplash(fmt::format("{}: {}", field, scene));
            Pass(2.5);
            EXPECT_EQ(Scenes::ActiveName(), "Cover") << field;
            // The error has to name the scene. Taking it also keeps it from failing the test at
            // the end.
            EXPECT_TRUE(TakeError(scene));
        }
    }
}

using StartUpTest = ServicesTest;

// The log is kept across restarts, so the denials add up: level 33 asks for writing (1), its
// second run asks for nothing (still 1), level 32 asks for reading (2), and its second run again
// for nothing (still 2).
TEST_F(StartUpTest, EachPermissionIsAskedForOnceAndPromotionWaitsForTheAnswers) {
    const std::string write = "android.permission.WRITE_EXTERNAL_STORAGE";
    const std::string read = "android.permission.READ_EXTERNAL_STORAGE";

    // The reading permission is not asked for on the newer system, so it is still open on the older one.
    for (const auto& [level, denialsSoFar] : {std::pair{33, 1}, {33, 1}, {32, 2}, {32, 2}}) {
        Os().androidLevel = level;
        Os().missingPermissions = {{write, PermissionAnswer::Denied}, {read, PermissionAnswer::DeniedForGood}};
        // A new script for each run, so starts counts from 0 and has to be 1 even when no question
        // is left to ask.
        ScriptedPromotion& promotion = ScriptPromotion();
        StartHub();

        EXPECT_EQ(Logged("OnPermissionDenied"), denialsSoFar);
        EXPECT_EQ(PermissionManager::CheckHasRequestPermission(read), level == 32);
        EXPECT_EQ(StoredSettings::Int("HasRequestPermission_(" + write + ")"), 1);
        EXPECT_EQ(promotion.starts, 1);
        Restart();
    }
}

TEST_F(StartUpTest, RefusingAccessToAllFilesOpensItsSettingsWhereThereAreAny) {
    const std::string allFiles(PermissionManager::ManageExternalStoragePermission);
    Os().missingPermissions = {{allFiles, PermissionAnswer::Denied}};
    auto& manager = Make<PermissionManager>("components: {PermissionManager: {}}");

    for (const int level : {29, 30}) {
        Os().androidLevel = level;
        // A permission is asked for once, so the mark is cleared to have the question put again at
        // each level.
        PermissionManager::SetHasRequestPermission(allFiles, false);
        manager.CheckPermission({allFiles}, {});
        Frames(4);
        // The count runs over the whole test, so level 29 has to come first: 0 lines after it, 1
        // after level 30.
        EXPECT_EQ(Logged("all-files-access settings"), level == 30);
    }
}

TEST_F(StartUpTest, TheScreenStaysAwakeOnlyWhileTheGameIsInUse) {
    EnterScene("One", "[{components: {ScreenSleepManager: {}}}]");
    EnterScene("Two", "[{components: {ScreenSleepManager: {}}}]");
    Frames();
    // Each scene brings a manager of its own, yet only one may be left.
    EXPECT_THAT(FindAll<ScreenSleepManager>(), SizeIs(1));

    for (const bool inUse : {false, true}) {
        Hooks::Focus(inUse);
        EXPECT_EQ(Os().IsScreenKeptAwake(), inUse);
    }
    // The loop ends with the game in focus, so here the pause alone has to let the screen sleep.
    Hooks::AppPause(true);
    EXPECT_FALSE(Os().IsScreenKeptAwake());
}

// The first action counts itself and then throws, which must not keep the second from running.
// That makes 2 runs, and the second call must add none, not even a retry of the failed one.
TEST_F(StartUpTest, AVersionActionRunsOnceEvenIfItFails) {
    int runs = 0;
    const std::vector<AppVersionAction::VersionAction> actions{
        {"1.1", "2", [&] { throw std::runtime_error(fmt::format("run {}", ++runs)); }}, {"1.2", "3", [&] { ++runs; }}};
    AppVersionAction::VersionAction::CheckAndInvoke(actions);
    AppVersionAction::VersionAction::CheckAndInvoke(actions);

    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(TakeError("VersionAction (1.1:2) exception Invoke Addition Action : run 1"));
}

} // namespace
