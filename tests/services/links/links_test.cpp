/*
 * Checks which pages the game's buttons and hub calls open, and when the back key may bring up the
 * exit dialog. A test sets the hub's publisher data or the scripted promotion's state, then clicks
 * a control, calls the hub or taps Escape. Pages asked for gather in a record that TakeOpened
 * hands over and empties, so each expectation sees just the pages opened since the last one. The
 * promotion state is shared with the running game and can be changed between two calls.
 */
#include "services/links/exit_game.h"
#include "services/links/publisher_infos.h"
#include "services/services_test.h"

using namespace engine;
using namespace testing;

namespace {

using LinksTest = ServicesTest;

const std::string publisherPage = "https://store.example.org/store/apps/dev?id=1000001";
const std::string watcher = "[{components: {CheckExitGame: {exitGamePrefab: ExitGame}}}]";

TEST_F(LinksTest, EachButtonOpensItsPage) {
    // A store address is rewritten to the market scheme, keeping its id. The last row has the same
    // address inside its query, and since it doesn't stand at the start, the link must open
    // unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"FaceBookButton: {}", Hub().publisherInfos->facebookWebsiteLink},
        {"TwitterButton: {}", Hub().publisherInfos->twitterWebsiteLink},
        {"MoreGameButton: {analyticsKeyWord: title}", publisherPage},
        {"Button: {}, OpenApp: {url: 'https://store.example.org/store/apps/details?id=a.b'}",
         "market://details?id=a.b"},
        {"Button: {}, OpenApp: {url: 'https://example.org/a'}", "https://example.org/a"},
        {"Button: {}, OpenApp: {url: 'https://example.org/to?https://store.example.org/store/apps/x'}",
         "https://example.org/to?https://store.example.org/store/apps/x"},
    };
    for (const auto& [components, page] : cases) {
        ASSERT_TRUE(Click(*this, MakeControl(components)));
        EXPECT_THAT(TakeOpened(), ElementsAre(page));
    }
    // One of the rows has the key word "title", so the count is one after the whole loop.
    EXPECT_EQ(StoredSettings::Int("title tap times {0}"), 1);
}

TEST_F(LinksTest, ThePublisherPageIsMadeFromWhatIsKnown) {
    // Without an id the hub falls back to a search by publisher name, and a detail address, once
    // set, wins over that search.
    Hub().publisherInfos->AndroidPublisherID.clear();
    Hub().GoToPublisherPage();
    Hub().publisherInfos->publisherMarkDetailUrl = "https://example.org/us";
    Hub().GoToPublisherPage();
    EXPECT_THAT(TakeOpened(), ElementsAre("market://search?q=pub:Velunor", "https://example.org/us"));
}

TEST_F(LinksTest, TheServersPagesWinButAreCheckedLikeAnyOther) {
    PromotSystem::PromotionState& server = ScriptPromotion().state;
    server = {.game_url = "https://example.org/game", .account_url = "file:///etc/passwd"};
    Hub().ShowGameRatePage();
    Hub().GoToPublisherPage();
    // The account page counts only from here on. The call before this opens the built-in publisher
    // page, while the one after it meets the file address, reports an error and opens nothing.
    server.enablePromot = true;
    Hub().GoToPublisherPage();

    EXPECT_THAT(TakeOpened(), ElementsAre(server.game_url, publisherPage));
    EXPECT_TRUE(TakeError("is not opened"));
    EXPECT_TRUE(Hub().IsRatemeDisabled());
}

TEST_F(LinksTest, MoreGamesAreShownInTheGameWhenThereAreSome) {
    ScriptedPromotion& promotion = ScriptPromotion();
    const SceneObject& button = Make(R"(
        components: {MoreGameButton: {promotStateObject: With, unPromotStateObject: Without}}
        children: [{name: With}, {name: Without}])");
    // Promotion is enabled in both passes, so the list's readiness alone decides which child
    // shows. The loop ends with the list ready, and the calls below rely on that.
    for (const bool ready : {false, true}) {
        promotion.state = {.enablePromot = true, .hasLoadPromotGameList = ready, .isMoreGamesListReady = ready};
        Frames();
        EXPECT_EQ(button.Child(0)->IsActive(), ready);
        EXPECT_NE(button.Child(1)->IsActive(), ready);
    }

    Hub().OpenMoreGames(false, MoreGameDialogType::TapSperatorMoreGame, "");
    Hub().OpenMoreGames(false, MoreGameDialogType::SplashMoreGameList, "");
    EXPECT_THAT(promotion.shown, ElementsAre("window", "list"));
    EXPECT_THAT(TakeOpened(), IsEmpty());

    promotion.listFails();
    Hub().OpenMoreGames(true, MoreGameDialogType::SplashMoreGameList, "");
    EXPECT_THAT(TakeOpened(), ElementsAre(publisherPage, publisherPage));
}

TEST_F(LinksTest, TheBackKeyOpensNoExitDialogWhileLoadingOrUnderAnAd) {
    ScriptedPromotion& promotion = ScriptPromotion();
    StartHub();
    EnterScene("NowLoading", watcher);
    TapKey(*this, "Escape");
    EXPECT_FALSE(FindFirst<ExitGame>());

    EnterScene("Title", watcher);
    Hub().WatchRewardAd(nullptr);
    Frames();
    TapKey(*this, "Escape");
    // The reward ad stood in the way of the tap before; now it is a covering promotion screen.
    // Once that flag is cleared, the same key must open the dialog.
    promotion.state.isCoveringScreen = true;
    TapKey(*this, "Escape");
    EXPECT_FALSE(FindFirst<ExitGame>());

    promotion.state.isCoveringScreen = false;
    TapKey(*this, "Escape");
    EXPECT_TRUE(FindFirst<ExitGame>());
}

TEST_F(LinksTest, AWatcherWithoutADialogComplains) {
    Make("{name: Watcher, components: {CheckExitGame: {}}}");
    TapKey(*this, "Escape");
    EXPECT_TRUE(TakeError("Watcher --> Null ExitGame Prefab"));
}

} // namespace
