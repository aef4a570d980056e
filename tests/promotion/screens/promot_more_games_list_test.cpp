/*
 * Takes the shared more-games list through waiting, showing, closing and being made again.
 * InitWithCheckTimeout() starts the wait, Request() asks for the list, and Promote() puts games in
 * the manager or takes them away, which decides whether the list can show. The outcome is read
 * from the callbacks' words in said and from the list, the clock and the orientation manager.
 */
#include "promotion/screens/promot_more_games_list.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/ui/graphics/label.h"
#include "platform/product.h"
#include "promotion/manager/promot_system_managers.h"
#include "promotion/orientation/promot_canvas_orientation.h"
#include "promotion/orientation/promot_orientation_manager.h"
#include "support/engine_test.h"

using namespace PromotSystem;
using namespace engine;

namespace {

// Root starts switched off, so Showing() cannot be true merely because the list was made. The
// time-out of 10 s is the one the tests count with when they give none themselves.
constexpr std::string_view listTemplate = R"(
components:
  PromotMoreGamesList:
    {rootItem: Root, timeFreezer: Root, canvasOrientation: Root, gameTitles: [Root/Title], defaultMaxTimeout: 10}
children:
  - name: Root
    active: false
    components:
      TimeFreezer: {alwaysFreeze: true, alwaysUnFreeze: true}
      PromotCanvasOrientation: {targetScreenOrientation: {name: List, orientation: Portrait}}
    children: [{name: Title, components: {Label: {}}}]
)";

/// A list from a small template, a manager that the test fills, and the callbacks' record.
class MoreGamesListTest : public EngineTest {
public:
    // The template has to be in place before the first call of List(), which makes the list from
    // it.
    MoreGamesListTest() {
        WriteContent("templates/PromotMoreGamesList.yaml", listTemplate);
        manager = PromotSystemManagers::Instance();
        manager->SetEnablePromot(true);
        // Past the start-up wait, as the splash's request always is.
        *PromotMoreGamesList::minWaitForInit = -1;
    }

    void Promote(bool games) {
        manager->promotGames.clear();
        if (games) {
            auto game = std::make_shared<PromotResponseGameInfoAndResource>();
            game->game_id = "a";
            manager->promotGames.push_back(game);
        }
    }

    PromotMoreGamesList& List() { return *PromotMoreGamesList::Instance(); }
    // _instance is looked at first, because List() would make a new list where there is none.
    bool Showing() { return PromotMoreGamesList::_instance && List().InShowingPromotMoregameList(); }

    void Request(bool checkSplash = false) {
        List().ShowAndCheckAfterTimeout([this] { said.push_back("shown"); }, [this] { said.push_back("failed"); },
                                        false, checkSplash);
    }

    /// Lets time pass until the list shows or says something; the real seconds that took.
    double Await(double limit = 20) {
        // Real time, because a shown list sets the time scale to 0 and game time would stand
        // still. The limit ends the loop if the list never answers, and the long time returned
        // then fails the caller's check.
        const double start = Clock::RealTime();
        while (!Showing() && said.empty() && Clock::RealTime() - start < limit)
            Frames();
        return Clock::RealTime() - start;
    }

    Ref<PromotSystemManagers> manager;
    std::vector<std::string> said;
};

TEST_F(MoreGamesListTest, WithoutAWaitAListThatIsNotReadyFailsAtOnce) {
    List().InitWithCheckTimeout(0);
    EXPECT_FALSE(List().Object().IsSwitchedOn());
    Request();
    EXPECT_THAT(said, testing::ElementsAre("failed"));
}

TEST_F(MoreGamesListTest, ARequestDuringTheWaitShowsOnceReadyOrFailsAtTheTimeOut) {
    for (const bool comesReady : {true, false}) {
        // Await() returns at once while said holds anything, so the words of the round before must
        // go.
        said.clear();
        List().InitWithCheckTimeout();
        Pass(3);
        Request();
        EXPECT_TRUE(said.empty());
        if (comesReady) {
            // 3 + 2 = 5 s into a wait of 10 s, so the request is still open when the games come.
            Pass(2);
            Promote(true);
            EXPECT_LT(Await(), 0.1) << "shown at the frame the games come";
            EXPECT_TRUE(Showing());
            Frames();
            EXPECT_EQ(Clock::TimeScale(), 0) << "the game is paused";
            List().CloseGameList();
            Promote(false);
            // Gives the closed list time to go, so that the next round starts with a new one and
            // without games.
            Pass(1);
        } else {
            // The wait runs from InitWithCheckTimeout(), not from the request: 10 - 3 = 7 s
            // remain.
            EXPECT_NEAR(Await(), 7, 0.1) << "ten seconds from the start of the wait";
            EXPECT_THAT(said, testing::ElementsAre("failed"));
        }
    }
}

TEST_F(MoreGamesListTest, TheSplashWaitIsASecondOfGameTimeUnlessAnInterstitialIsReady) {
    for (const bool adReady : {false, true}) {
        said.clear();
        *PromotMoreGamesList::isInterstitialAdReady = [adReady] { return adReady; };
        Promote(true);
        List().InitWithCheckTimeout();
        Frames();
        // The games are there already, so what delays the list here is the splash check alone.
        Request(true);
        const double waited = Await();
        EXPECT_TRUE(Showing()) << adReady;
        if (adReady)
            EXPECT_LT(waited, 0.05);
        else
            EXPECT_NEAR(waited, 1, 0.05);
        List().CloseGameList();
        Pass(1);
    }
}

TEST_F(MoreGamesListTest, ClosingAShownListReportsFirstResumesAtOnceAndGoesLater) {
    Promote(true);
    List().InitWithCheckTimeout();
    Request();
    Await();
    ASSERT_TRUE(Showing());
    EXPECT_EQ(List().gameTitles[0]->text, platform::Product::Get().name);
    // Holds on to this very list, since List() gives a new one after it has gone. The Ref turns
    // false when its object is destroyed.
    const Ref<PromotMoreGamesList> shown = &List();

    shown->CloseGameList();
    EXPECT_THAT(said, testing::ElementsAre("shown"));
    Frames();
    EXPECT_EQ(Clock::TimeScale(), 1) << "the game resumes before the list goes";
    // The list outlives its closing by about half a second: it is there after 0.4 s and gone after
    // 0.6 s.
    Pass(0.4);
    EXPECT_TRUE(shown);
    Pass(0.2);
    EXPECT_FALSE(shown);
    EXPECT_NE(&List(), nullptr) << "made afresh";
    EXPECT_FALSE(List().InShowingPromotMoregameList());
}

TEST_F(MoreGamesListTest, TheShownListHoldsItsOwnOrientationAndGivesTheStartUpOneBack) {
    const Ref<PromotOrientationManager> orientation = PromotOrientationManager::Instance();
    // A copy taken before the list shows, to compare with what the manager has after the list has
    // gone.
    const ScreenOrientationConfig startUp = orientation->oldInitOrientationConfig;
    ASSERT_EQ(startUp.orientation, ScreenOrientation::AutomaticRotation);
    EXPECT_TRUE(List().canvasOrientation->setDeviceOrientation) << "switched on by the list, not by its template";

    Promote(true);
    List().InitWithCheckTimeout();
    Request();
    Await();
    ASSERT_TRUE(Showing());
    EXPECT_EQ(orientation->target.orientation, ScreenOrientation::Portrait);

    List().CloseGameList();
    // Long enough for the closed list to be destroyed as well.
    Pass(0.6);
    EXPECT_EQ(orientation->target.orientation, startUp.orientation);
    EXPECT_EQ(orientation->target.autorotateToLandscapeLeft, startUp.autorotateToLandscapeLeft);
}

TEST_F(MoreGamesListTest, ReadinessIsLatchedUntilThePromotedGamesGo) {
    Promote(true);
    List().requireResourceReady = true;
    // The promoted game has only an id, so an icon can't be ready. Both orientations get the same
    // demand, so the shape of the screen makes no difference.
    List().landscapeResourceReadyConfig = {{.gameCount = 3, .resourceTypes = {PromotResourceType::Icon}}};
    List().portraitResourceReadyConfig = List().landscapeResourceReadyConfig;
    EXPECT_FALSE(List().readyToShow()) << "the icon is not at hand";

    List().readyToShow(true);
    // With the list's own flag back at false, the true answer below can come only from the latch.
    List()._readyToShow = false;
    EXPECT_TRUE(List().readyToShow()) << "latched";

    Promote(false);
    EXPECT_FALSE(List().readyToShow());
    List().CheckGameListReadyToShow(); // as a waiting list does every frame
    EXPECT_FALSE(*PromotMoreGamesList::cachePreReadyToShow);
    // The games are back but the latch is gone, so the missing icon counts again.
    Promote(true);
    EXPECT_FALSE(List().readyToShow());
}

TEST_F(MoreGamesListTest, ARefusedListIsClosedWithoutShowing) {
    Promote(true);
    // The game is there, so this flag is what refuses the list. It is text, not a bool.
    manager->promotFlag.enable_moregame_interstitial = "false";
    List().ShowAndCheckRightNow([this] { said.push_back("shown"); }, [this] { said.push_back("failed"); }, true);
    Frames();
    EXPECT_THAT(said, testing::ElementsAre("failed"));
    EXPECT_FALSE(Showing());
}

TEST_F(MoreGamesListTest, AMissingTemplateGivesAListThatNeverShows) {
    // Replaces the constructor's template before the list is first made. The new one has no
    // PromotMoreGamesList component.
    WriteContent("templates/PromotMoreGamesList.yaml", "components: {Label: {}}");
    PromotMoreGamesList& bare = List();
    EXPECT_TRUE(TakeError("PromotMoreGamesList"));
    EXPECT_EQ(bare.Object().name, "PromotMoreGamesList");

    Promote(true);
    bare.InitWithCheckTimeout(3);
    // No frame runs between the request and the check: the list fails within the call, although a
    // game is there and three seconds of waiting were allowed.
    Request();
    EXPECT_THAT(said, testing::ElementsAre("failed"));
}

} // namespace
