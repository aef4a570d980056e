/*
 * Drives the level map through its stored settings and through real clicks and drags. The scene
 * reads the chosen level, locks, stars, weather and missions from StoredSettings, so a test writes
 * these before Open loads it. After that the map glides to the chosen level, and clicks change the
 * choice, the task panel and the stored level. Tests that load the scene repeatedly call Restart
 * before each round.
 */
#include "frontend/screens/levels/level_select.h"

#include "engine/audio/sounds.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/data/main.h"
#include "frontend/screens/levels/level_icon.h"
#include "support/screen_test.h"

using namespace engine;

namespace {

class RouteMap : public EngineTest {
protected:
    /// Brings the scene in, and lets the map glide for so long.
    void Open(double seconds = 1.6) {
        // The size is set before the scene loads; it puts the screen's centre at (400, 240), where
        // a chosen level must come to rest.
        Input::SetScreenSize({800, 480});
        Scenes::Load("LevelSelect");
        Pass(seconds);
        screen = FindFirst<LevelSelect>();
    }

    // Levels count from 1 and the list from 0; at() throws for a level outside the list.
    LevelIcon& IconOf(int level) const { return *screen->levelItems.at(level - 1); }
    // True also for a locked level: it tells that the click was delivered, not that the level was
    // chosen.
    bool Pick(int level) { return Click(*this, IconOf(level).Object()); }
    static bool ShowsTasks() { return FindObject("Task1") != nullptr; }

    // Collects every marked icon rather than the first, so that a second mark left behind would
    // show up.
    std::vector<int> ChosenLevels() const {
        std::vector<int> levels;
        for (const Ref<LevelIcon>& icon : screen->levelItems)
            if (icon->choosed)
                levels.push_back(icon->level);
        return levels;
    }

    Ref<LevelSelect> screen;
};

using testing::ElementsAre;

TEST_F(RouteMap, GlidesToTheChosenLevelAndOnlyThenMarksIt) {
    StoredSettings::SetInt("UserData_nowlevel", 12);
    // The mark is still missing at 1.3 s and present at 1.7 s. Open's default of 1.6 s therefore
    // lasts until the glide is over.
    Open(1.3);
    EXPECT_THAT(ChosenLevels(), testing::IsEmpty());

    Pass(0.4);
    EXPECT_THAT(ChosenLevels(), ElementsAre(12));
    EXPECT_THAT(Vec2(IconOf(12).Pose().Position()), IsAt(400, 240));
}

TEST_F(RouteMap, ShowsTheNumberAndTheStarsOfOpenLevelsOnly) {
    // The keys must be spelled exactly like this, since the settings are looked up by name.
    StoredSettings::SetInt("level7_isunlcok", 1);
    StoredSettings::SetInt("level7_nowStars", 2);
    Open();

    EXPECT_EQ(IconOf(7).levelText->text, "7");
    EXPECT_EQ(IconOf(7).starImage->sprite->path, "Levels/Stars2");
    EXPECT_FALSE(IconOf(7).lockimage->IsActive());
    EXPECT_FALSE(IconOf(8).levelText->IsEnabled());
    EXPECT_EQ(IconOf(8).starImage->Pose().LocalScale(), Vec3(0));
    EXPECT_TRUE(IconOf(8).lockimage->IsActive());
}

TEST_F(RouteMap, HoldsDamagedStoredValuesToItsListsWithoutRewritingThem) {
    // 99 is held to the last level, 20, and to 3 stars; -4 to level 1 and no stars. The stored
    // number itself has to survive.
    for (const auto& [stored, level, stars] : {std::tuple{99, 20, "Levels/Stars3"}, {-4, 1, "Levels/Stars0"}}) {
        Restart();
        StoredSettings::SetInt("UserData_nowlevel", stored);
        StoredSettings::SetInt("level1_nowStars", stored);
        Open();

        EXPECT_THAT(ChosenLevels(), ElementsAre(level));
        EXPECT_EQ(IconOf(1).starImage->sprite->path, stars);
        EXPECT_EQ(StoredSettings::Int("UserData_nowlevel"), stored);
    }
}

TEST_F(RouteMap, AClickChoosesOneLevelAndShowsItsTasks) {
    StoredSettings::SetInt("level2_isunlcok", 1);
    StoredSettings::SetInt("level2_weather", 3);
    StoredSettings::SetInt("level2_mission2Completed", 1);
    Open();

    ASSERT_TRUE(Pick(2));
    EXPECT_THAT(ChosenLevels(), ElementsAre(2));
    EXPECT_EQ(StoredSettings::Int("UserData_nowlevel"), 2);
    EXPECT_TRUE(ShowsTasks());
    EXPECT_EQ(screen->Task3Text->text, Main::Sington()->GetNowLevelData(2)->mission3.Get());
    EXPECT_EQ(screen->wetherImage->sprite->path, "Icon/weather_rain");
    // Completing mission 2 lights star_Task1 and leaves star_Main dark.
    EXPECT_FALSE(screen->star_Main->IsEnabled());
    EXPECT_TRUE(screen->star_Task1->IsEnabled());
}

TEST_F(RouteMap, LockedAndUnfinishedLevelsOnlyClick) {
    StoredSettings::SetInt("level3_isunlcok", 1);
    // The 0 has to be stored: without this key an unlocked level counts as completed, as level 2
    // does in the click test.
    StoredSettings::SetInt("level3_isCompleted", 0);
    Open();

    for (const int level : {2, 3}) {
        ASSERT_TRUE(Pick(level));
        EXPECT_TRUE(Sounds::IsPlaying("Menu_Click01"));
        EXPECT_THAT(ChosenLevels(), ElementsAre(1));
        EXPECT_FALSE(ShowsTasks());
    }
    // Two clicks but one message: a locked level and an unfinished one are refused on different
    // grounds.
    EXPECT_EQ(Logged("Not Completed!!!"), 1);
}

TEST_F(RouteMap, WeatherLeftToChanceHasNoPicture) {
    StoredSettings::SetInt("level2_isunlcok", 1);
    StoredSettings::SetInt("level2_weather", 0);
    Open();

    IconOf(2).OnClick();
    EXPECT_FALSE(screen->wetherImage->IsEnabled());
    EXPECT_EQ(screen->Task1Text->text, Main::Sington()->GetNowLevelData(2)->mission1.Get());

    // Choosing a level with known weather must bring back the picture that the previous choice had
    // hidden.
    IconOf(1).OnClick();
    EXPECT_TRUE(screen->wetherImage->IsEnabled());
}

TEST_F(RouteMap, TheOfferOpensEveryLevelAndGoes) {
    StoredSettings::SetInt("UserData_money", 6000);
    Open();

    ASSERT_TRUE(Click(*this, FindObject("AllLevels")->FindBelow<Button>()->Object()));
    // The offer costs 5000 of the 6000, and the icons already on screen open without loading the
    // scene again.
    EXPECT_EQ(StoredSettings::Int("UserData_money"), 1000);
    EXPECT_EQ(StoredSettings::Int("level20_isunlcok"), 1);
    EXPECT_FALSE(IconOf(20).islock);
    EXPECT_EQ(FindObject("AllLevels"), nullptr);
}

TEST_F(RouteMap, CanBeDraggedToEitherEnd) {
    for (const auto& [from, to, pull] : {std::tuple{3, 20, -600}, {18, 1, 600}}) {
        Restart();
        StoredSettings::SetInt("UserData_nowlevel", from);
        Open();
        // A pull of -600 drags from x = 700 to 100 and so moves the map left. Six such drags are
        // enough to reach the far end from either start.
        for (int drag = 0; drag < 6; ++drag)
            Drag(*this, {400 - pull / 2, 240}, {400 + pull / 2, 240});
        Pass(1);
        EXPECT_TRUE(Pick(to)) << "from level " << from;
    }
}

} // namespace
