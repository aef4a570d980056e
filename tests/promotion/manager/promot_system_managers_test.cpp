/*
 * Runs the promotion manager against a scripted web server on this machine and checks what it
 * asks, in which order, how often, and what it keeps from the answers. A test scripts the server's
 * answers, makes the manager through the fixture, calls Start and then lets frames, time and
 * network activity pass with Settle or SettleFor. Scripts and manager settings that the first
 * requests depend on must be in place before Start. Results are read from the server's record of
 * requests, the manager's own lists, the stored settings and the log. The last test leaves the
 * server aside and checks the shipped templates against each other.
 */
#include "promotion/manager/live_promotion.h"
#include "promotion/manager/promot_system_managers.h"

#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/scene/running/hooks.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_rect.h"
#include "platform/net/http_client.h"
#include "platform/os/desktop_os.h"
#include "promotion/items/promot_banner.h"
#include "promotion/items/promot_detail_fill_item.h"
#include "promotion/items/promot_item_kinds.h"
#include "promotion/lists/promot_moregames.h"
#include "promotion/offerwall/promot_offer_wall_list.h"
#include "promotion/platform/promot_stored_settings.h"
#include "promotion/protocol/server_connector.h"
#include "promotion/protocol/server_settings.h"
#include "support/engine_test.h"
#include "support/web_server.h"

#include <mutex>

using namespace PromotSystem;
using namespace engine;

namespace {

constexpr std::string_view ok = R"({"code":"0000","msg":"ok"})";

/// A promotion server on this machine whose every path answers what the test has scripted, and that notes what it
/// was asked. Paths without a script answer success; media are served by name.
class ScriptedServer {
public:
    // The status defaults to success, so a script usually gives only a body.
    struct Answer {
        int status = 200;
        std::string body;
    };

    // The routes are set before the server starts. Their handlers run on the server's own threads
    // while the test goes on, which is why the record and the scripts share one lock.
    ScriptedServer() {
        server.Routes().Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Reply(request.path, request.body, response);
        });
        server.Routes().Get("/media/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            Reply(request.path, "", response);
        });
        // One request a connection, so that the server stops at once when the test ends.
        server.Routes().set_keep_alive_max_count(1);
        server.Start();
    }

    std::string Address(std::string_view path = "") const { return server.Address(path); }

    // Replaces an earlier script for the same path and holds for requests answered from then on. A
    // test can thus let a path fail first and succeed later.
    void Script(const std::string& path, std::string body, int status = 200) {
        const std::scoped_lock lock(guard);
        answers[path] = {status, std::move(body)};
    }

    /// Paths in the order they were asked for.
    std::vector<std::string> Asked() const {
        // Returns a copy made under the lock, so the caller can walk through it while further
        // requests arrive.
        const std::scoped_lock lock(guard);
        return asked;
    }
    // Counts exact matches of the whole path. It takes no lock itself because Asked does, and a
    // std::mutex must not be locked twice by one thread.
    int Count(std::string_view path) const {
        const std::vector<std::string> all = Asked();
        return static_cast<int>(std::ranges::count(all, path));
    }
    // Relies on asked and bodies having the same length and order: the body at index i belongs to
    // the path at index i.
    std::vector<std::string> BodiesOf(std::string_view path) const {
        const std::scoped_lock lock(guard);
        std::vector<std::string> found;
        for (size_t i = 0; i < asked.size(); ++i)
            if (asked[i] == path)
                found.push_back(bodies[i]);
        return found;
    }
    // Clears the record only. The scripts stay, so a loop over cases can count each case from
    // zero.
    void Forget() {
        const std::scoped_lock lock(guard);
        asked.clear();
        bodies.clear();
    }

private:
    // The request is noted before the answer is chosen, so failed requests count as well. A script
    // goes first, even for media; then media get bytes made from their path, and other paths get
    // plain success.
    void Reply(const std::string& path, const std::string& body, httplib::Response& response) {
        const std::scoped_lock lock(guard);
        asked.push_back(path);
        bodies.push_back(body);
        const auto scripted = answers.find(path);
        const Answer answer = scripted != answers.end()     ? scripted->second
                              : path.starts_with("/media/") ? Answer{200, "bytes of " + path}
                                                            : Answer{200, std::string(ok)};
        response.status = answer.status;
        response.set_content(answer.body, "application/json");
    }

    // Mutable so that the const readers can lock it too.
    mutable std::mutex guard;
    std::map<std::string, Answer> answers;
    // Grows in step with bodies; the two are changed together under the lock.
    std::vector<std::string> asked;
    std::vector<std::string> bodies;
    // Declared last and therefore destroyed first, while the lock, the scripts and the record that
    // its handlers use still exist.
    TestWebServer server;
};

/// A game of the server's lists, with an icon and an interstitial picture served under its id.
std::string Game(const ScriptedServer& server, std::string_view id, bool interstitial = true) {
    // Doubled braces come out as single ones. For "a" the game's address ends in org.a, the name
    // the tests put into installedApps to make the game installed. Its type 0 picture is
    // /media/a.png and its type 1 picture /media/ai.png; both carry the resource id "a" and differ
    // in type, name and address.
    return fmt::format(R"({{"game_id":"{0}","name":"Game {0}","url":"https://example.org/details?id=org.{0}",)"
                       R"("interstitial":{1},"tags":[{{"tag_id":"t{0}","name":"tag"}}],"resources":[)"
                       R"({{"resource_id":"{0}","resource_type":0,"name":"{0}.png","url":"{2}"}},)"
                       R"({{"resource_id":"{0}","resource_type":1,"name":"{0}i.png","url":"{3}"}}]}})",
                       id, interstitial ? "true" : "false", server.Address(fmt::format("/media/{}.png", id)),
                       server.Address(fmt::format("/media/{}i.png", id)));
}

// Joins the games into a JSON array in the order given, which tests later expect in the manager's
// lists. No ids give an empty array.
std::string Games(const ScriptedServer& server, std::initializer_list<std::string_view> ids) {
    std::vector<std::string> games;
    for (const std::string_view id : ids)
        games.push_back(Game(server, id));
    return fmt::format("[{}]", fmt::join(games, ","));
}

class PromotionManagerTest : public EngineTest {
public:
    // Sets up the ordinary case: promotion on, the running game known as "self", two promoted
    // games and no further ones. The cache lies in the test's own folder, so that media of another
    // test cannot stand in for a download.
    PromotionManagerTest() {
        platform::DesktopOs::Get().cacheFolder = folder.path / "cache";
        ServerSettings::Current().baseAddress = server.Address();
        server.Script(
            "/game/promote/enable",
            R"({"code":"0000","msg":"ok","enable_promote_other":true,"game_id":"self","account_id":"house"})");
        server.Script("/game/promote/active/list",
                      fmt::format(R"({{"code":"0000","msg":"ok","inner_games":{}}})", Games(server, {"a", "b"})));
        // An empty first page makes the manager log RequestUnPromotListFail. That is expected
        // here, which is why so many tests take this error at their end without checking it.
        server.Script("/game/promote/inactive/list", R"({"code":"0000","msg":"ok","games":[]})");
    }

    // Makes the manager at the first call, so a test can script the server or change settings
    // before any request goes out. The interstitial family is given a kind that the server's games
    // do have.
    PromotSystemManagers& Manager() {
        if (!manager)
            manager = &Make<PromotSystemManagers>(
                "{components: {PromotSystemManagers: {promotInterstitialResourceTypes: [InterstitialHouseAd]}}}");
        return *manager;
    }

    /// Lets frames pass until every request sent has been answered and handled.
    void Settle() {
        // A request that follows another's answer goes out a frame or two after it, so the network must stay quiet
        // for some frames before all is known to be said.
        constexpr int quietFrames = 4;
        platform::HttpClient& client = platform::HttpClient::Get();
        // Each round hands over the answers that have come, runs the frames that handle them and
        // then looks for open requests. One open request sets the quiet count back to zero. The
        // bound of 2000 rounds turns an endless exchange into a failure in place of a hanging
        // test.
        for (int round = 0, quiet = 0; round < 2000; ++round) {
            client.Pump();
            Frames();
            quiet = client.InFlight() == 0 ? quiet + 1 : 0;
            if (quiet >= quietFrames)
                return;
            client.AwaitActivity(5);
        }
        ADD_FAILURE() << "requests still under way";
    }

    /// Lets so many seconds of the run pass, answering what comes in meanwhile.
    void SettleFor(double seconds) {
        // Goes in half-second steps, so that requests started by a timer are answered before the
        // next step. A length between steps is rounded up: 0.7 takes two steps.
        for (double passed = 0; passed < seconds; passed += 0.5) {
            Pass(0.5);
            Settle();
        }
    }

    // The usual beginning: a full run of the start sequence, with the media downloads it causes
    // finished as well.
    void Start() {
        Manager().Init("Europe Berlin", "English");
        Settle();
    }

    /// A card that shows the game with the media of these ids, as a house item fills it.
    PromotDetailFillItem* Card(const PromotSystemManagers::PromotGame& game, std::vector<std::string> resourceIds) {
        // Fills the fields directly and picks no game of its own. A null game gives a card as it
        // looks after being cleared.
        auto& card = Make<PromotDetailFillItem>("{components: {PromotDetailFillItem: {}}}");
        card.gameInfo = game;
        card.resource_ids = std::move(resourceIds);
        return &card;
    }

    // Reduces a list to its ids in list order, so that an expectation checks contents and order at
    // once.
    static std::vector<std::string> Ids(const PromotSystemManagers::PromotGames& games) {
        std::vector<std::string> ids;
        for (const PromotSystemManagers::PromotGame& game : games)
            ids.push_back(PromotSystemManagers::Text(game->game_id));
        return ids;
    }

    ScriptedServer server;
    // Stays null until Manager is first called.
    PromotSystemManagers* manager = nullptr;
};

using testing::ElementsAre;

TEST_F(PromotionManagerTest, ASwitchAnswerStartsTheReportsTheListsAndTheFirstPage) {
    Start();

    std::vector<std::string> api = server.Asked();
    // Media requests are dropped because their number and moment depend on the downloads, not on
    // the start sequence.
    std::erase_if(api, [](const std::string& path) { return path.starts_with("/media/"); });
    // What one answer starts goes out together and reaches the server in any order; the first page follows the list.
    EXPECT_EQ(api.front(), "/game/promote/enable");
    EXPECT_THAT(api, testing::UnorderedElementsAre("/game/promote/enable", "/statistic/game/start",
                                                   "/statistic/game/install", "/game/promote/active/list",
                                                   "/game/broadcast", "/game/promote/inactive/list"));
    EXPECT_LT(std::ranges::find(api, "/game/promote/active/list"),
              std::ranges::find(api, "/game/promote/inactive/list"));
    // The id "self" comes from the switch's answer, so this report cannot go out before it. The
    // country arrives without its space.
    EXPECT_THAT(server.BodiesOf("/statistic/game/install"),
                ElementsAre(R"({"game_id":"self","country":"EuropeBerlin","lang":"English"})"));
    EXPECT_TRUE(Manager().enablePromot());
    EXPECT_THAT(Ids(Manager().promotGames), ElementsAre("a", "b"));
    EXPECT_TRUE(TakeError("RequestUnPromotListFail:Has Reach The End"));
}

TEST_F(PromotionManagerTest, TheInstallIsReportedUntilTheServerHasAcceptedIt) {
    // The first Init has its report refused, the second has it accepted and the third finds the
    // stored mark. That makes two install reports over three starts, whereas the start itself is
    // reported each time.
    server.Script("/statistic/game/install", "", 500);
    Start();
    EXPECT_TRUE(TakeError("SendGameInstalledEventFail:"));
    server.Script("/statistic/game/install", std::string(ok));
    Manager().Init();
    Settle();
    Manager().Init();
    Settle();

    EXPECT_EQ(server.Count("/statistic/game/install"), 2);
    EXPECT_EQ(server.Count("/statistic/game/start"), 3);
    EXPECT_EQ(StoredSettings::Text("PromotSystem.HasSendInstallEvent"), "True");
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, AFailedSwitchIsAskedOnceMoreUnlessItsTextHoldsCodeAnd2001) {
    struct Case {
        std::string body;
        int status;
        int requests;
    };
    // An error code of 2001 is not worth asking again, but the check goes by the text: the third
    // case has another code and merely mentions 2001 in its message, and it is not retried either.
    // The other two cases cost one request and one retry.
    for (const auto& [body, status, requests] : {Case{"", 503, 2}, Case{R"({"code":"2001","msg":"no app"})", 200, 1},
                                                 Case{R"({"code":"1003","msg":"2001 is not it"})", 200, 1},
                                                 Case{R"({"code":"1003","msg":"bad sign"})", 200, 2}}) {
        server.Forget();
        server.Script("/game/promote/enable", body, status);
        // Each Init allows the retry anew, as the last case shows by sending two requests again on
        // the same manager.
        Manager().Init();
        Settle();

        EXPECT_EQ(server.Asked(), std::vector<std::string>(requests, "/game/promote/enable")) << body;
        // Without an answer, promotion of other games is off, while the ads that do not depend on
        // it stay allowed.
        EXPECT_FALSE(Manager().enablePromot());
        EXPECT_TRUE(Manager().enableCashAd_Interstitial());
        EXPECT_TRUE(Manager().CheckAllowInterstitialAd(InterstitialAdPosition::GamePause));
        EXPECT_TRUE(TakeError("RequestPromotFlagFail:"));
        TakeError("Fail Request");
    }
}

TEST_F(PromotionManagerTest, ABusyConnectorNeitherUsesUpTheRetryNorDoublesTheSequence) {
    // Marks the connector as busy before anything is sent, so the first attempt is refused on this
    // side and never reaches the server.
    ServerConnector::inActioning(true);
    Start();

    EXPECT_TRUE(TakeError("RequestPromotFlagFail:Wait For Last One Request"));
    // The one request counted is the later attempt that got through. A single start report and a
    // single list show that the sequence behind it ran once.
    EXPECT_EQ(server.Count("/game/promote/enable"), 1);
    EXPECT_EQ(server.Count("/statistic/game/start"), 1);
    EXPECT_EQ(server.Count("/game/promote/active/list"), 1);
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, WithPromotionOffTheListIsRefusedButBroadcastsAndSwitchesStillCome) {
    // Promotion is off, the banner switch is off, and interstitials are limited to listed
    // positions, which include GameComplete but not GamePlay.
    server.Script("/game/promote/enable",
                  R"({"code":"0000","msg":"ok","enable_promote_other":false,"enable_cash_ad_banner":"off",)"
                  R"("enable_interstitial_pos":"3,4"})");
    Start();

    EXPECT_TRUE(TakeError("RequestPromotListFail:Has Disable Promot"));
    // The list is refused before a request is made, so the server sees none, though the error is
    // logged as for a failed one.
    EXPECT_EQ(server.Count("/game/promote/active/list"), 0);
    EXPECT_EQ(server.Count("/game/broadcast"), 1);
    EXPECT_EQ(Manager().promotGamesCount(), 0);
    EXPECT_FALSE(Manager().enableCashAd_Banner());
    EXPECT_FALSE(Manager().CheckAllowInterstitialAd(InterstitialAdPosition::GamePlay));
    EXPECT_TRUE(Manager().CheckAllowInterstitialAd(InterstitialAdPosition::GameComplete));
    EXPECT_FALSE(Manager().IsPromotBannerReady());
}

TEST_F(PromotionManagerTest, SpecialGamesAloneArePromotedAndUnflaggedListsTakeEveryGame) {
    // The special game "s" is flagged as no interstitial game, and "a" comes as an inner game that
    // is flagged.
    server.Script("/game/promote/active/list",
                  fmt::format(R"({{"code":"0000","msg":"ok","special_games":[{}],"inner_games":{}}})",
                              Game(server, "s", false), Games(server, {"a"})));
    Start();

    // One special game is enough to leave the inner games out. As no remaining game is flagged for
    // interstitials, the families take them all, so "s" appears there in spite of its flag.
    EXPECT_THAT(Ids(Manager().promotGames), ElementsAre("s"));
    EXPECT_THAT(Ids(Manager().promotInterstitialGames), ElementsAre("s"));
    EXPECT_THAT(Ids(Manager().promotFullScreenInterstitialGames), ElementsAre("s"));
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, ReadinessStartsTheDownloadsAndHoldsOnceTheyHaveCome) {
    Start();
    EXPECT_TRUE(Manager().IsPromotBannerReady());
    EXPECT_TRUE(Manager().IsPromotInterstitialReady());
    EXPECT_EQ(server.Count("/media/a.png"), 1);
    EXPECT_EQ(server.Count("/media/ai.png"), 1);

    // Asking repeatedly must be cheap, since readiness is a question asked often: media that have
    // come are not requested again.
    for (int frame = 0; frame < 10; ++frame)
        Manager().IsPromotBannerReady();
    Settle();
    EXPECT_EQ(server.Count("/media/a.png"), 1);
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, WithPromotionOffNoHouseItemIsReadyThoughItsMediaAre) {
    // Makes the video family depend on icons, which the scripted server does serve. Otherwise
    // there would be no ready video whose loss could be seen below.
    Manager().promotVideoResourceTypes = {PromotResourceType::Icon};
    Start();
    ASSERT_TRUE(Manager().IsPromotBannerReady());
    ASSERT_TRUE(Manager().IsPromotVideoReady());

    // Only the switch changes here. The media stay loaded, so every refusal that follows comes
    // from the switch.
    Manager().SetEnablePromot(false);
    std::shared_ptr<PromotResourceReadyInfo> group;
    std::vector<PromotResourceType> icons{PromotResourceType::Icon};
    EXPECT_FALSE(Manager().IsPromotBannerReady());
    EXPECT_FALSE(Manager().IsPromotInterstitialReady());
    EXPECT_FALSE(Manager().IsPromotFullScreenInterstitialReady());
    EXPECT_FALSE(Manager().IsPromotVideoReady());
    EXPECT_FALSE(Manager().IsPromotResourceReady(group, icons));

    // The more-games list asks the switch itself, and needs one ready game even when it asks for none.
    EXPECT_TRUE(Manager().IsPromotResourceReady(2, icons));
    // Two games have their icon, so a demand for three fails. No game has a short video, so even a
    // demand for none fails.
    EXPECT_FALSE(Manager().IsPromotResourceReady(3, icons));
    EXPECT_FALSE(Manager().IsPromotResourceReady(0, {PromotResourceType::ShortVideo}));
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, NewMediaReachTheReadyListsOfTheirKindsAtTheTimedRefresh) {
    // Only the icons arrive in this test. The interstitial family is the counterpart that must be
    // left alone by the refresh.
    server.Script("/media/ai.png", "", 404);
    server.Script("/media/bi.png", "", 404);
    // A test of the interstitial family would ask its failed pictures again after a second.
    Manager().failReconnectDelay = 1;
    Start();
    ASSERT_TRUE(TakeError("Failed Load"));
    // The list's answer tested every family before any media had come.
    EXPECT_TRUE(Manager().promotBannerResourceReadyGames.empty());
    // Only kinds whose media have arrived are noted for the refresh; the failed interstitial
    // pictures add nothing.
    EXPECT_THAT(Manager().requireAutoFreshResourceTypes, ElementsAre(PromotResourceType::Icon));
    // Remembered so that the end of the test can tell whether the refresh asked for these pictures
    // again.
    const int interstitialAsks = server.Count("/media/ai.png");

    // The countdown runs from the picture's arrival, however long the answers took.
    Pass(Manager().autoFreshResourceTypeTimeLeft - 0.5);
    EXPECT_TRUE(Manager().promotBannerResourceReadyGames.empty()) << "not before the interval";
    // Steps from half a second before the end of the countdown to half a second after it. By then
    // the one-second rest of the failed pictures is over too, so a needless test of their family
    // would show up as a new request.
    Pass(1);
    Settle();
    EXPECT_THAT(Ids(Manager().promotBannerResourceReadyGames), ElementsAre("a", "b"));
    EXPECT_TRUE(Manager().requireAutoFreshResourceTypes.empty());
    EXPECT_EQ(server.Count("/media/ai.png"), interstitialAsks) << "no interstitial picture came, so that family waits";
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, AFailedDownloadRestsBeforeALookupStartsItAgain) {
    server.Script("/media/a.png", "", 404);
    Start();
    ASSERT_TRUE(TakeError("Failed Load"));
    // Later counts are compared with this one, so the test does not depend on how many attempts
    // the start itself made.
    const int first = server.Count("/media/a.png");

    // Many lookups in a row with hardly any time between them: the rest after a failure has to
    // hold, or each lookup would hit the server again.
    for (int frame = 0; frame < 120; ++frame)
        Manager().IsPromotResourceReady(2, {PromotResourceType::Icon});
    Settle();
    EXPECT_EQ(server.Count("/media/a.png"), first);

    // Once the rest is over, one lookup brings exactly one new attempt. Waiting alone is not what
    // starts it, which is why the lookup is repeated here.
    Pass(Manager().failReconnectDelay);
    Manager().IsPromotResourceReady(2, {PromotResourceType::Icon});
    Settle();
    EXPECT_EQ(server.Count("/media/a.png"), first + 1);
    TakeError("Failed Load");
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, ACardsRetryOfAFailedPictureRunsWhileAHouseWindowPausesTheGame) {
    server.Script("/media/a.png", "", 404);
    Start();
    ASSERT_TRUE(TakeError("Failed Load"));
    // Looks up the loader that the start already used for this picture, as its Failed state shows.
    const std::shared_ptr<PromotResourceInfoLoader> icon =
        Manager().GetResourceLoader(false, Manager().promotGames[0]->GetResource(PromotResourceType::Icon, false));
    ASSERT_EQ(icon->state, PromotResourceInfoLoaderState::Failed);
    // From here on the server would deliver, so the outcome depends only on whether the retry runs
    // at all.
    server.Script("/media/a.png", "bytes of a");

    // The house interstitials and the games list hold the game still while their cards wait for their pictures.
    Clock::SetTimeScale(0);
    Manager().StartReLoadFailResourceDatas(icon);
    // With the time scale at 0 a wait measured in game time would never end. The retry has to
    // count its delay in real time.
    Pass(Manager().failReconnectDelay + 0.5);
    Settle();
    EXPECT_EQ(icon->state, PromotResourceInfoLoaderState::Success);
    EXPECT_TRUE(Manager().inRequestingInfoLoaderList.empty()) << "the retry gave its slot back";
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, NoMoreDownloadsRunThanTheBoundAndTheRestFollowInOrder) {
    // Seven games against a bound of five leave two downloads waiting. The interstitial kinds are
    // emptied below so that each game asks for one picture only.
    server.Script("/game/promote/active/list", fmt::format(R"({{"code":"0000","msg":"ok","inner_games":{}}})",
                                                           Games(server, {"a", "b", "c", "d", "e", "f", "g"})));
    Manager().maxResourceLoading = 5;
    Manager().promotInterstitialResourceTypes = {};
    Manager().Init("", "");
    // Settle would run until the downloads are finished. This loop stops in the round in which the
    // list arrives, while the first five are still under way, and gives up after 1000 rounds.
    for (int round = 0; round < 1000 && Manager().promotGames.empty(); ++round) {
        platform::HttpClient::Get().AwaitActivity(5);
        platform::HttpClient::Get().Pump();
        Frames();
    }
    ASSERT_EQ(Manager().promotGames.size(), 7U);

    // Games "a" to "e" hold the five slots, "f" and "g" wait in list order. Finished downloads
    // must hand their slots on, or "g" would never be asked for.
    EXPECT_EQ(Manager().inRequestingInfoLoaderList.size(), 5U);
    ASSERT_EQ(Manager().waitingInfoLoaderList.size(), 2U);
    EXPECT_EQ(Manager().waitingInfoLoaderList[0]->state, PromotResourceInfoLoaderState::DelayInRequesting);
    EXPECT_EQ(*Manager().waitingInfoLoaderList[0]->resourceInfo->resource_id, "f");
    Settle();
    EXPECT_EQ(Manager().inRequestingInfoLoaderList.size(), 0U);
    EXPECT_EQ(server.Count("/media/g.png"), 1);
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, ExpiredAddressesFetchTheListsAgainAtMostOnceAMinute) {
    // The refusal's text speaks of expiry, which the manager takes as a sign that the addresses in
    // its lists are out of date.
    server.Script("/media/a.png", "<Error><Expires>yesterday</Expires></Error>", 403);
    Start();
    // The second list request is the one caused by the expired address. The switch is not asked
    // again, so only the lists are fetched anew.
    ASSERT_EQ(server.Count("/game/promote/active/list"), 2);
    EXPECT_EQ(server.Count("/game/promote/enable"), 1);

    // Far enough for a new download but too early for new lists: the picture is asked for a third
    // time, and the list count stays at two.
    Pass(Manager().failReconnectDelay);
    Manager().IsPromotResourceReady(2, {PromotResourceType::Icon});
    Settle();
    EXPECT_EQ(server.Count("/media/a.png"), 3);
    EXPECT_EQ(server.Count("/game/promote/active/list"), 2);

    // After the full interval the next expired answer may fetch the lists again.
    Pass(Manager().minExpiresReInitInterval);
    Manager().IsPromotResourceReady(2, {PromotResourceType::Icon});
    Settle();
    EXPECT_EQ(server.Count("/game/promote/active/list"), 3);
    TakeError("Failed Load");
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, ClickBatchesAreSpacedAndAFailedOneGoesOutWithTheNext) {
    Start();
    const PromotSystemManagers::PromotGame a = Manager().promotGames[0];
    // The first tap is sent at once and refused. The second falls into the spacing and stays
    // queued, so just one request has been made.
    server.Script("/statistic/resource/click", "", 500);
    Manager().AddClickEvent(Card(a, {"1", "2"}));
    Manager().AddClickEvent(Card(a, {"3"}));
    Settle();
    EXPECT_TRUE(TakeError("SendClickEventFail:"));
    EXPECT_EQ(server.Count("/statistic/resource/click"), 1);

    server.Script("/statistic/resource/click", std::string(ok));

    // The flush takes what is left once the spacing lies a whole spacing in the past.
    SettleFor(Manager().minSendEventOffsetTime + 1);
    // One spacing and a second are not enough for the flush, which is why a further spacing
    // follows.
    EXPECT_EQ(server.Count("/statistic/resource/click"), 1);
    SettleFor(Manager().minSendEventOffsetTime);
    EXPECT_EQ(server.Count("/statistic/resource/click"), 2);
    // The refused batch is put back behind what was queued meanwhile, so "3" comes before "1" and
    // "2". Both travel in one request.
    EXPECT_THAT(server.BodiesOf("/statistic/resource/click").back(),
                testing::HasSubstr(
                    R"("info":[{"game_id":"a","resource_ids":["3"]},{"game_id":"a","resource_ids":["1","2"]}])"));
    SettleFor(2 * Manager().minSendEventOffsetTime);
    EXPECT_EQ(server.Count("/statistic/resource/click"), 2) << "a batch that was accepted is not sent again";
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, ShowsWaitForTheFlushAndOutliveAPartialReinitialisation) {
    Start();
    const PromotSystemManagers::PromotGame a = Manager().promotGames[0];
    // Without the second argument a show is only queued, unlike a first tap, which goes out
    // directly.
    Manager().AddDisplayedEvent(Card(a, {"1"}));
    // Init(false) keeps the queued shows, as the request after the wait proves.
    Manager().Init(false);
    Settle();
    EXPECT_EQ(server.Count("/statistic/resource/show"), 0);

    SettleFor(Manager().minSendEventOffsetTime + 1);
    EXPECT_EQ(server.Count("/statistic/resource/show"), 1);

    // A full Init drops what is queued: even after more than two spacings the second show is never
    // sent.
    Manager().AddDisplayedEvent(Card(a, {"2"}));
    Manager().Init(true);
    SettleFor(2 * Manager().minSendEventOffsetTime + 1);
    EXPECT_EQ(server.Count("/statistic/resource/show"), 1);
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, AClearedCardReportsNothing) {
    Start();
    // Both kinds of report are tried with a card that has no game. The show is even asked to go
    // out at once, and still nothing may be queued or sent.
    Manager().AddClickEvent(Card(nullptr, {"1"}));
    Manager().AddDisplayedEvent(Card(nullptr, {"1"}), true);
    Settle();

    EXPECT_TRUE(TakeError("Null Promot Event Resource Ids"));
    EXPECT_TRUE(Manager().currentClickEventIds.empty());
    EXPECT_TRUE(Manager().waitForSendEachClickDatas.empty());
    EXPECT_EQ(server.Count("/statistic/game/inneratclick"), 0);
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, TheFirstTapOfAGameIsReportedOnceAndEveryTapOnce) {
    Start();
    const PromotSystemManagers::PromotGame a = Manager().promotGames[0];
    server.Script("/statistic/game/innerfirstclick", "", 500);
    Manager().AddClickEvent(Card(a, {"1"}));
    Manager().AddClickEvent(Card(a, {"1"}));
    // Two taps on one game need one first-tap report but two ordinary ones, and the queues are
    // already right before anything is sent.
    EXPECT_EQ(Manager().waitForSendFirstClickDatas.size(), 1U);
    EXPECT_EQ(Manager().waitForSendEachClickDatas.size(), 2U);
    SettleFor(1);
    EXPECT_TRUE(TakeError("SendGameInnerFirstClickEventFail:"));
    EXPECT_EQ(server.Count("/statistic/game/innerfirstclick"), 1);
    EXPECT_EQ(server.Count("/statistic/game/inneratclick"), 2);

    // A refused first tap does not count as reported, so the next tap sends it again and succeeds.
    // The tap after that finds it recorded, which leaves two requests in all, one refused and one
    // accepted.
    server.Script("/statistic/game/innerfirstclick", std::string(ok));
    Manager().AddClickEvent(Card(a, {"1"}));
    SettleFor(1);
    Manager().AddClickEvent(Card(a, {"1"}));
    SettleFor(1);
    EXPECT_EQ(server.Count("/statistic/game/innerfirstclick"), 2);
    EXPECT_EQ(server.Count("/statistic/game/inneratclick"), 4);
    // Each of the four taps is also reported on this path, whatever became of the first-tap
    // report.
    EXPECT_EQ(server.Count("/statistic/game/favorite"), 4);
    EXPECT_THAT(StoredSettings::Text("PromotSystem.InnerFirstClickRecordDatas"),
                testing::HasSubstr(R"("hasSendInnerFirstClick":true)"));
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, AReinitialisationReleasesTheReportsItStopped) {
    Start();
    const PromotSystemManagers::PromotGame a = Manager().promotGames[0];
    Manager().AddClickEvent(Card(a, {"1"}));
    // One frame is enough for the sender to take the report up but not to finish it, which is the
    // state that Init has to interrupt.
    Frames();
    ASSERT_TRUE(Manager().nowSendFirstClickData);
    Manager().Init(false);
    // If the stopped report stayed marked as being sent, the queue behind it would wait for an
    // answer that no longer comes. After the release it is sent again, and the stored record ends
    // up marked as sent.
    EXPECT_FALSE(Manager().nowSendFirstClickData);

    SettleFor(1);
    EXPECT_EQ(server.Count("/statistic/game/inneratclick"), 1);
    EXPECT_THAT(StoredSettings::Text("PromotSystem.InnerFirstClickRecordDatas"),
                testing::HasSubstr(R"("hasSendInnerFirstClick":true)"));
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, AGameInstalledAfterItsTapIsReportedOnFocusAndOnlyOnce) {
    Start();
    Manager().AddClickEvent(Card(Manager().promotGames[0], {"1"}));
    SettleFor(1);
    // The install must follow the tap: only a game with a recorded tap can be credited with it.
    // The name matches the end of the game's address.
    platform::DesktopOs::Get().installedApps.insert("org.a");

    // The focus event and the two direct calls fall together, before any answer has come, so the
    // report already under way must hold the others back.
    Hooks::Focus(true);
    Manager().CheckSendInnerInstallOtherEvent();
    Manager().CheckSendInnerInstallOtherEvent();
    Settle();
    EXPECT_EQ(server.Count("/statistic/game/innerinstall"), 1);

    // Past the spacing the earlier report can no longer block a new one. What prevents it now is
    // that the install is known to be reported.
    SettleFor(Manager().minSendEventOffsetTime + 1);
    Manager().CheckSendInnerInstallOtherEvent();
    Settle();
    EXPECT_EQ(server.Count("/statistic/game/innerinstall"), 1);
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, GamesInstalledMeanwhileLeaveEveryListAtASceneChange) {
    // Enters a first scene before the start, so that the next EnterScene is a real change.
    EnterScene("Splash");
    Start();
    std::shared_ptr<PromotResourceReadyInfo> group;
    std::vector<PromotResourceType> kinds{PromotResourceType::Icon};
    // Fills the shared group and, with the next call, the interstitial ready list. Without these
    // there would be nothing for the removal to miss.
    ASSERT_TRUE(Manager().IsPromotResourceReady(group, kinds));
    Manager().IsPromotInterstitialReady();
    platform::DesktopOs::Get().installedApps.insert("org.a");

    EnterScene("Garage");
    Settle();
    EXPECT_THAT(Ids(Manager().promotGames), ElementsAre("b"));
    EXPECT_THAT(Ids(Manager().promotInterstitialResourceReadyGames), ElementsAre("b"));
    EXPECT_THAT(Ids(group->resourceReadyGames), ElementsAre("b"));
    // At a scene change an installed game is simply dropped and not set aside for a replacement.
    EXPECT_TRUE(Manager().promotGames_Installed.empty());

    // The start has already fetched the list, so the refetch below is counted from here.
    const int lists = server.Count("/game/promote/active/list");
    platform::DesktopOs::Get().installedApps.insert("org.b");
    EnterScene("Cover");
    Settle();
    // Removing the last game leaves nothing to promote. The manager logs this and fetches the list
    // again, but does not ask the switch a second time.
    EXPECT_TRUE(TakeError("CheckAndRemoveInstallGames : Empty Game List"));
    EXPECT_EQ(server.Count("/game/promote/active/list"), lists + 1);
    EXPECT_EQ(server.Count("/game/promote/enable"), 1);
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, AGameInstalledAtTheListAnswerIsSetAsideAndLeftOutOfEveryList) {
    // Installed before the answer arrives, so the game is sorted out while the lists are being
    // built and not at a later check.
    platform::DesktopOs::Get().installedApps.insert("org.a");
    Start();

    EXPECT_THAT(Ids(Manager().promotGames), ElementsAre("b"));
    EXPECT_THAT(Ids(Manager().promotGames_Installed), ElementsAre("a")) << "no further game came to replace it";
    EXPECT_THAT(Ids(Manager().promotInterstitialGames), ElementsAre("b"));
    EXPECT_THAT(Ids(Manager().promotFullScreenInterstitialGames), ElementsAre("b"));
    EXPECT_THAT(Ids(Manager().promotVideoGames), ElementsAre("b"));
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, AnInstalledPromotedGameIsReplacedByAFurtherGameWithItsMedia) {
    platform::DesktopOs::Get().installedApps.insert("org.a");
    // Two further games are on offer for the one place that "a" leaves free.
    server.Script("/game/promote/inactive/list",
                  fmt::format(R"({{"code":"0000","msg":"ok","games":{}}})", Games(server, {"x", "y"})));
    // Media for the replacement come from a request of their own, answered here for "x" alone.
    server.Script("/game/resource/list",
                  fmt::format(R"({{"code":"0000","msg":"ok","results":[{{"game_id":"x","resources":[)"
                              R"({{"resource_id":"x2","resource_type":0,"name":"x2.png","url":"{}"}}]}}]}})",
                              server.Address("/media/x2.png")));
    // Says which kinds a replacement must bring. It has to be set before the start, during which
    // the exchange takes place.
    Manager().promotListReplaceRequireResourceTypes = {PromotResourceType::Icon};
    Start();

    // The replacement goes to the end, after the games that stayed. It leaves the list of further
    // games, where "y" remains, and both helper lists are empty when the exchange is complete.
    EXPECT_THAT(Ids(Manager().promotGames), ElementsAre("b", "x"));
    EXPECT_TRUE(Manager().promotGames_Installed.empty());
    EXPECT_TRUE(Manager().promotGames_Addition.empty());
    EXPECT_THAT(Ids(Manager().unPromotGames), ElementsAre("y"));
    EXPECT_THAT(server.BodiesOf("/game/resource/list"), ElementsAre(testing::HasSubstr(R"("game_id":"x")")));
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, ScreensAreServedPageByPageAndToldOfTheEnd) {
    server.Script("/game/promote/inactive/list",
                  fmt::format(R"({{"code":"0000","msg":"ok","games":{}}})", Games(server, {"x", "y"})));
    Start();
    // Scripted after the start, so that the first page holds two games and the page after it is
    // empty.
    server.Script("/game/promote/inactive/list", R"({"code":"0000","msg":"ok","games":[]})");

    std::vector<std::string> received;
    // The request is made on behalf of a scene object, which plays the screen that wants the
    // games.
    const Ref<SceneObject> screen = &Make("{}");
    Manager().GetUnPromotGameInfos(
        screen,
        [&](const GetGameInfoRequest::Games* games) {
            received.push_back(games ? fmt::format("{}", fmt::join(Ids(*games), ",")) : "end");
        },
        0);
    Settle();
    Manager().GetUnPromotGameInfos(
        screen,
        [&](const GetGameInfoRequest::Games* games) {
            received.push_back(games ? fmt::format("{}", fmt::join(Ids(*games), ",")) : "end");
        },
        5);
    Settle();

    // The request from 0 is served with the page already loaded. The one from 5 lies beyond the
    // known games and gets an empty page, followed by a null list that marks the end.
    EXPECT_THAT(received, ElementsAre("x,y", "", "end"));
    // The page size is taken from the first page, which brought two games.
    EXPECT_EQ(Manager().unPromotGamesPageElementCount, 2);
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, AScreenIsToldOfTheEndEvenWhenTheFirstPageIsEmpty) {
    Start();
    std::vector<std::string> received;
    Manager().GetUnPromotGameInfos(
        &Make("{}"),
        [&](const GetGameInfoRequest::Games* games) {
            received.push_back(games ? std::to_string(games->size()) : "end");
        },
        0);
    Settle();
    // Two calls come for one request: an empty list first, then null. A screen must therefore not
    // take an empty list for the end.
    EXPECT_THAT(received, ElementsAre("0", "end"));
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, AFailedFirstPageIsAskedAgainByAScreenAndEarlyScreensAreServed) {
    server.Script("/game/promote/inactive/list", "", 500);
    int promoted = 0;
    const Ref<SceneObject> screen = &Make("{}");
    // Made before the start on purpose, to show that Init clears waiting requests.
    Manager().GetPromotGameInfos(screen, [&](const GetGameInfoRequest::Games* games) { promoted += games ? 1 : 0; });
    Start();
    EXPECT_TRUE(TakeError("RequestUnPromotListFail:"));
    EXPECT_EQ(promoted, 0) << "a request made before Init is dropped by it";

    Manager().GetPromotGameInfos(screen, [&](const GetGameInfoRequest::Games* games) { promoted += games ? 1 : 0; });
    // Checked without letting a frame pass: the promoted list is there, so the callback runs
    // inside the call.
    EXPECT_EQ(promoted, 1);
    server.Script("/game/promote/inactive/list",
                  fmt::format(R"({{"code":"0000","msg":"ok","games":{}}})", Games(server, {"x"})));
    // The first page failed during the start. A screen asking for it sends the request again, and
    // by now the server can answer.
    Manager().GetUnPromotGameInfos(
        screen, [](const GetGameInfoRequest::Games*) {}, 0);
    Settle();
    EXPECT_THAT(Ids(Manager().unPromotGames), ElementsAre("x"));
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, TheRandomPickAvoidsTheGameShownUnlessItIsTheOnlyOne) {
    // Bare games with nothing but an id, since the pick is a static function that needs neither
    // manager nor server.
    const auto game = [](std::string id) {
        auto made = std::make_shared<PromotResponseGameInfoAndResource>();
        made->game_id = std::move(id);
        return made;
    };
    const PromotSystemManagers::PromotGame a = game("a"), b = game("b");

    EXPECT_EQ(PromotSystemManagers::GetRandomGamsInfo({}, a), nullptr);
    // With one candidate, avoiding the shown game would leave nothing to show, so it is returned
    // again.
    EXPECT_EQ(PromotSystemManagers::GetRandomGamsInfo({a}, a), a);
    // Repeated because a single draw could be right by luck. If either game were equally likely,
    // 20 correct draws in a row would happen about once in a million runs.
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(PromotSystemManagers::GetRandomGamsInfo({a, b}, a), b);
}

TEST_F(PromotionManagerTest, AnyKindItemsShareAGroupForTheSortedKinds) {
    Start();
    std::shared_ptr<PromotResourceReadyInfo> first, second;
    // The same two kinds in a different order from the list below; the call sorts its argument in
    // place.
    std::vector<PromotResourceType> kinds{PromotResourceType::InterstitialHouseAd, PromotResourceType::Icon};
    std::vector<PromotResourceType> same{PromotResourceType::Icon, PromotResourceType::InterstitialHouseAd};
    Manager().IsPromotResourceReady(first, kinds);
    Manager().IsPromotResourceReady(second, same);

    EXPECT_THAT(kinds, ElementsAre(PromotResourceType::Icon, PromotResourceType::InterstitialHouseAd));
    // Both callers end up with the same object, so their games are tested and refreshed once.
    // Groups compared without sorting would give two entries here.
    EXPECT_EQ(first, second);
    EXPECT_EQ(Manager().unSpeicalItemResourceReadyInfoList.size(), 1U);
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, BroadcastsSkipTheRunningGameAndTakeTurnsOnceTheirMediaHaveCome) {
    // The answer comes unsorted and mixes the cases: two with text, one with only a picture, and
    // one that leads to the running game itself.
    server.Script("/game/broadcast",
                  fmt::format(R"({{"code":"0000","msg":"ok","result":[)"
                              R"({{"id":"3","content":"three","sort":3}},)"
                              R"({{"id":"1","content":"one","sort":1}},)"
                              R"({{"id":"m","image":"{}","sort":2}},)"
                              R"({{"id":"own","content":"us","type":"1","game":{{"game_id":"self","url":"u"}}}}]}})",
                              server.Address("/media/m.png")));
    // Broadcast "m" has no text, so without its picture there is nothing to show.
    server.Script("/media/m.png", "", 404);
    Start();

    const std::vector<PromotResponseBroadcastInfo>& broadcasts = *Manager().promotBroadcasts().result;
    // The entry for "self" is gone, while "m" stays in the list although its picture failed.
    ASSERT_EQ(broadcasts.size(), 3U);
    const PromotResponseBroadcastInfo* shown = Manager().GetPromotBroadcastInfo(nullptr, {});
    ASSERT_TRUE(shown);
    EXPECT_EQ(*shown->id, "1");
    // In sort order "m" with 2 would follow "1", but it is passed over in favour of "3". After the
    // last entry the turn goes back to the first.
    shown = Manager().GetPromotBroadcastInfo(shown, {});
    EXPECT_EQ(*shown->id, "3");
    EXPECT_EQ(*Manager().GetPromotBroadcastInfo(shown, {})->id, "1");
    TakeError("Failed Load");
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, BroadcastsOfInstalledGamesLeaveAtTheAnswerAndAtEverySceneChange) {
    // One id fills every place, so broadcast "c" leads to the game whose address ends in org.c.
    constexpr std::string_view linked =
        R"({{"id":"{0}","content":"{0}","type":"1","game":{{"game_id":"{0}","url":"https://example.org/details?id=org.{0}"}}}})";
    server.Script("/game/broadcast",
                  fmt::format(R"({{"code":"0000","msg":"ok","result":[{},{},)"
                              R"({{"id":"both","content":"text","image":"{}","sort":5}}]}})",
                              fmt::format(fmt::runtime(linked), "c"), fmt::format(fmt::runtime(linked), "d"),
                              server.Address("/media/never.png")));
    server.Script("/media/never.png", "", 404);
    // "c" is installed before the answer comes, and "d" only later, so the two moments of removal
    // are tested apart.
    platform::DesktopOs::Get().installedApps.insert("org.c");
    EnterScene("Splash");
    Start();

    // Reads the manager's list afresh at each call, so it can be used before and after the scene
    // change.
    const auto ids = [&] {
        std::vector<std::string> found;
        for (const PromotResponseBroadcastInfo& broadcast : *Manager().promotBroadcasts().result)
            found.push_back(*broadcast.id);
        return found;
    };
    EXPECT_THAT(ids(), ElementsAre("d", "both"));
    const PromotResponseBroadcastInfo* shown = Manager().GetPromotBroadcastInfo(nullptr, {});
    ASSERT_TRUE(shown);
    EXPECT_EQ(*shown->id, "d");
    shown = Manager().GetPromotBroadcastInfo(shown, {});
    ASSERT_TRUE(shown);
    EXPECT_EQ(*shown->id, "both") << "text with a picture that never comes is shown at once";

    // The entry for "d" was shown already and has to leave all the same. "both" leads to no game
    // and therefore stays.
    platform::DesktopOs::Get().installedApps.insert("org.d");
    EnterScene("Garage");
    Settle();
    EXPECT_THAT(ids(), ElementsAre("both"));
    shown = Manager().GetPromotBroadcastInfo(shown, {});
    ASSERT_TRUE(shown);
    EXPECT_EQ(*shown->id, "both") << "the only one is shown again";
    TakeError("Failed Load");
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, APickBeforeTheBroadcastAnswerIsQuietAndOneWithoutAListSaysSo) {
    // The title's notice asks every 30th frame: until an answer comes, that is no error.
    EXPECT_EQ(Manager().GetPromotBroadcastInfo(nullptr, {}), nullptr);
    Start();
    // A full Init throws the received broadcasts away. The pick is then as quiet as before the
    // first answer.
    Manager().Init(true);
    EXPECT_EQ(Manager().GetPromotBroadcastInfo(nullptr, {}), nullptr);
    Settle();
    TakeError("RequestUnPromotListFail");

    PromotResponseBodyGameBroadcasts withoutList;
    // An answer without any list differs from no answer yet, and this one is logged as an error.
    withoutList.result.reset();
    Manager().SetPromotBroadcasts(withoutList);
    EXPECT_EQ(Manager().GetPromotBroadcastInfo(nullptr, {}), nullptr);
    EXPECT_TRUE(TakeError("error: null promotBroadcasts.result"));
}

TEST_F(PromotionManagerTest, AFailingServerIsAskedOnlyAsOftenAsTheFewRetriesAllow) {
    struct Case {
        bool switchAnswers;
        int most;
    };
    // Answering the switch: the start and install reports, the list and its one retry, the broadcasts.
    for (const auto& [switchAnswers, most] : {Case{false, 2}, Case{true, 6}}) {
        server.Forget();
        // The answers are all failures, so each request here is one the manager makes on its own
        // account.
        for (const std::string path : {"/statistic/game/start", "/statistic/game/install", "/game/promote/active/list",
                                       "/game/broadcast", "/game/promote/inactive/list"})
            server.Script(path, "", 500);
        server.Script("/game/promote/enable",
                      switchAnswers ? R"({"code":"0000","msg":"ok","enable_promote_other":true})" : "",
                      switchAnswers ? 200 : 500);
        Manager().Init("", "");
        // Ten minutes are long enough for any timer that keeps asking to show itself in the count.
        SettleFor(10 * 60);

        // With the switch failing: the request and its one retry, 2. With it answering: switch 1,
        // start 1, install 1, list 2, broadcasts 1, which makes 6. The further games are never
        // asked for, since no list has come.
        EXPECT_EQ(server.Asked().size(), size_t(most)) << fmt::format("{}", fmt::join(server.Asked(), " "));
        TakeError("Fail");
    }
}

TEST_F(PromotionManagerTest, ANewRecordStopsTheDownloadOfTheOldOne) {
    PromotResponseResourceInfo record;
    record.resource_id = "n";
    record.name = "n.png";
    // The scripted bytes do not match this digest, so the first download would end as an error if
    // it were allowed to report.
    record.md5 = "00000000000000000000000000000000";
    record.url = server.Address("/media/n.png");
    const auto loader = Manager().GetResourceLoader(true, &record);
    ASSERT_EQ(Manager().inRequestingInfoLoaderList.size(), 1U);

    // The same resource id with changed details counts as a new record. The loader object is kept
    // for those who hold it, while its download is started over.
    record.md5.reset();
    EXPECT_EQ(Manager().GetResourceLoader(true, &record), loader);
    // The old download gave up its slot, or two would be counted for one loader.
    EXPECT_EQ(Manager().inRequestingInfoLoaderList.size(), 1U);
    Settle();

    // The old download, whose bytes would fail the old digest, reports nothing.
    EXPECT_EQ(loader->state, PromotResourceInfoLoaderState::Success);
    EXPECT_EQ(Logged("Error Data File MD5"), 0);
}

TEST_F(PromotionManagerTest, TheRunsPromotionAnswersFromTheLiveManager) {
    // The scripted games have no picture of this kind, so this family can't become ready while the
    // other two are.
    Manager().promotFullScreenInterstitialResourceTypes = {PromotResourceType::FullScreenHouseAd};
    Start();
    LivePromotion live;
    EXPECT_TRUE(live.State().enablePromot);
    EXPECT_TRUE(live.State().hasLoadPromotGameList);
    EXPECT_TRUE(live.IsBannerReady());
    EXPECT_TRUE(live.IsInterstitialReady());
    EXPECT_FALSE(live.IsFullScreenInterstitialReady());

    // The more-games list answers for itself; before its start-up wait is over it is not ready, and an occasion that
    // cannot wait fails at once.
    EXPECT_FALSE(live.IsMoreGamesListReady());
    int failed = 0;
    // Only the failure callback is given. It has to run within the call, as the count is checked
    // straight after it.
    live.ShowMoreGamesList(ListOccasion::RightNow, {}, [&] { ++failed; });
    EXPECT_EQ(failed, 1);
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, AShowBatchStoppedByAPartialReinitialisationGoesOutWithTheNext) {
    Start();
    const PromotSystemManagers::PromotGame a = Manager().promotGames[0];
    // The second argument sends this show at once. The next one has to wait and stays in the
    // queue.
    Manager().AddDisplayedEvent(Card(a, {"1"}), true);
    Manager().AddDisplayedEvent(Card(a, {"2"}));
    ASSERT_EQ(Manager().inSendingDisplayedEventIds.size(), 1U);
    // Stops the batch before it has been handed to the server, as the single body below shows.
    Manager().Init(false);

    SettleFor(Manager().minSendEventOffsetTime + 1);
    ASSERT_EQ(server.BodiesOf("/statistic/resource/show").size(), 1U);
    // The stopped batch joins the queue behind the waiting show, so "2" comes before "1".
    EXPECT_THAT(
        server.BodiesOf("/statistic/resource/show")[0],
        testing::HasSubstr(R"("info":[{"game_id":"a","resource_ids":["2"]},{"game_id":"a","resource_ids":["1"]}])"));
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, TheQueueStepsOverFailedDownloadsAndLeavesThemWaiting) {
    // With a single slot the order is fully determined: "a" runs, "b" and "c" wait behind it.
    Manager().maxResourceLoading = 1;
    server.Script("/media/a.png", "", 404);
    for (const std::string name : {"a", "b", "c"}) {
        PromotResponseResourceInfo record;
        record.resource_id = name;
        record.name = name + ".png";
        record.url = server.Address("/media/" + name + ".png");
        Manager().GetResourceLoader(true, &record);
    }
    ASSERT_EQ(Manager().waitingInfoLoaderList.size(), 2U);
    Settle();

    EXPECT_TRUE(TakeError("Failed Load"));
    EXPECT_EQ(server.Count("/media/a.png"), 1);
    EXPECT_EQ(server.Count("/media/b.png"), 1);
    EXPECT_EQ(server.Count("/media/c.png"), 1);
    // The failed "a" goes back to the waiting list but keeps its Failed state. The queue skips it,
    // or it would take the one slot again and again and "b" and "c" would never come.
    ASSERT_EQ(Manager().waitingInfoLoaderList.size(), 1U);
    EXPECT_EQ(*Manager().waitingInfoLoaderList[0]->resourceInfo->resource_id, "a");
    EXPECT_EQ(Manager().waitingInfoLoaderList[0]->state, PromotResourceInfoLoaderState::Failed);
}

TEST_F(PromotionManagerTest, IsMadeOnceFromItsTemplateAndSendsTheGamesOwnBundle) {
    // The template names a bundle of another game on purpose, to see that it does not win over the
    // one of the running game.
    WriteContent("templates/PromotSystemManagers.yaml",
                 "components: {PromotSystemManagers: {_bundle: org.example.other, maxResourceLoading: 3}}");
    PromotSystemManagers* made = PromotSystemManagers::Instance();
    ASSERT_TRUE(made);
    // The second call returns the same object and makes no further one from the template.
    EXPECT_EQ(PromotSystemManagers::Instance(), made);
    EXPECT_EQ(made->Object().name, "PromotSystemManagers");
    EXPECT_EQ(made->maxResourceLoading, 3);
    EXPECT_EQ(made->bundle(), "org.example.kerbside");
    EXPECT_EQ(made->platform(), PromotPlatformType::Android);

    // Empty texts for country and language are replaced in the report, where both appear as
    // Unknown.
    made->Init("", "");
    Settle();
    EXPECT_THAT(server.BodiesOf("/game/promote/enable"),
                ElementsAre(R"({"bundle":"org.example.kerbside","platform":"0"})"));
    EXPECT_THAT(server.BodiesOf("/statistic/game/install"),
                ElementsAre(testing::HasSubstr(R"("country":"Unknown","lang":"Unknown")")));
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, ABroadcastThatLeadsToNoGameHasItsFirstTapReportedOnce) {
    Start();
    // A broadcast with an id but no game, so there is no promoted game to credit the tap to.
    PromotResponseBroadcastInfo broadcast;
    broadcast.id = "b1";
    Manager().SendBroadcastClickEvent(broadcast);
    SettleFor(1);
    Manager().SendBroadcastClickEvent(broadcast);
    SettleFor(1);

    EXPECT_EQ(server.Count("/statistic/game/innerfirstclick"), 1);
    EXPECT_EQ(server.Count("/statistic/game/inneratclick"), 2);
    // The tap is reported under the running game's own id, with the broadcast's id beside it. Its
    // first-tap mark has a store apart from that of the games.
    EXPECT_THAT(server.BodiesOf("/statistic/game/innerfirstclick"),
                ElementsAre(testing::AllOf(testing::HasSubstr(R"("game_id":"self")"),
                                           testing::HasSubstr(R"("promot_broadcast_id":"b1")"))));
    EXPECT_THAT(StoredSettings::Text("PromotSystem.BroadcastFirstClickRecordDatas"),
                testing::HasSubstr(R"("hasSendInnerFirstClick":true)"));
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, AHouseInterstitialShowsItsGameAtOnceAndCountsAsShownOnlyWhileItsRootIs) {
    // The root starts inactive, so the item has to switch it on itself when it shows a game.
    WriteContent("templates/PromotInterstital.yaml", R"(
        components: {PromotInterstital: {itemRoot: Root, detailItem: Root/Card}}
        children: [{name: Root, active: false, children: [{name: Card, components: {PromotDetailFillItem: {imageInfos: [{resourceType: Icon}]}}}]}])");
    Start();
    ASSERT_TRUE(Manager().IsPromotInterstitialReady());
    Manager().ShowInterstitialAds();
    const Ref<PromotInterstital> item = Manager().currentPromotInterstital;
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Object().name, "PromotInterstital");
    // Checked before any frame runs after the call.
    EXPECT_TRUE(item->detailItem->gameInfo) << "the item picks its game as it is shown, not a frame later";
    EXPECT_TRUE(item->itemRoot->IsActive());
    EXPECT_TRUE(Manager().InShowingInterstitalTypePromotItem());

    // Its next check finds no game: it hides only its root, and no longer counts as shown.
    Manager().promotInterstitialGames.clear();
    Manager().promotInterstitialResourceReadyGames.clear();
    SettleFor(item->updateTimeInterval + 1);
    EXPECT_TRUE(item->Object().IsActive());
    EXPECT_FALSE(item->itemRoot->IsActive());
    EXPECT_FALSE(Manager().InShowingInterstitalTypePromotItem());

    Manager().Init(false);
    // The frame lets the destruction take effect; the Ref then reads as empty.
    Frames();
    EXPECT_FALSE(item) << "a re-initialisation destroys the items";
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, TheHouseBannerIsLaidOutAtThePlaceAskedForAndHiddenWhileLocked) {
    WriteContent("templates/PromotBanner.yaml", R"(
        components:
          Canvas: {}
          CanvasScaler: {referenceSize: [800, 480]}
          PromotBanner:
            detailItem: Card
            bannerSizeLandscapePreset: [{type: Banner, lengthRation: 0.6, heightPreset: 50}]
        children: [{name: Card, rect: {size: [10, 10]}, components: {PromotDetailFillItem: {imageInfos: [{resourceType: Icon}]}}}])");
    // A wide screen, so the landscape preset of the template applies.
    Input::SetScreenSize({1280, 720});
    Start();
    Manager().ShowBannerAd({PromotBannerPosition::Botton, PromotBannerType::Banner});
    const Ref<PromotBanner> banner = Manager().currentPromotBannerItem;
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->nowPosition, PromotBannerPosition::Botton);
    // The middle of the lower edge, matching the position asked for.
    EXPECT_EQ(banner->detailItem->Get<UiRect>()->GetAnchor().min, Vec2(0.5f, 0));
    EXPECT_TRUE(banner->detailItem->gameInfo);
    EXPECT_TRUE(PromotSystemManagers::IsInShowingBanner());

    SceneObject& popup = Make("{}");
    // The lock is tied to the object that asked for it, and the same object is passed to release
    // it.
    PromotSystemManagers::LockBanner(&popup);
    // While locked, the request is only remembered. Releasing the lock shows the banner without a
    // further call.
    Manager().ShowBannerAd();
    EXPECT_FALSE(banner->Object().IsActive()) << "a lock keeps the wanted banner hidden";
    PromotSystemManagers::UnLockBanner(&popup);
    EXPECT_TRUE(banner->Object().IsActive());
    EXPECT_EQ(Manager().currentPromotBannerItem.Get(), banner.Get()) << "the banner is made once";
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, ATemplateWithoutItsComponentLeavesNoObjectOnAnyPath) {
    // These templates load, but hold a card in place of the component that each path looks for.
    for (const std::string_view name : {"PromotBanner", "PromotInterstital", "PromotMoregames"})
        WriteContent(fmt::format("templates/{}.yaml", name), "components: {PromotDetailFillItem: {}}");
    Start();
    ASSERT_TRUE(Manager().IsPromotInterstitialReady());
    // The hub asks for the banner every frame.
    for (int frame = 0; frame < 3; ++frame) {
        // A failed attempt leaves no banner behind, so each frame tries again. An object forgotten
        // per attempt would pile up quickly.
        Manager().ShowBannerAd();
        Frames();
    }
    Manager().ShowInterstitialAds();
    Manager().OpenPromotMoreGames(false);
    Frames();

    EXPECT_TRUE(TakeError("Can't find target item:(PromotBanner). ( didn't containt target compoment in prefab)"));
    EXPECT_TRUE(TakeError("Can't find target item:(PromotInterstital)"));
    EXPECT_TRUE(TakeError("Can't find target item:(PromotMoregames)"));
    // The card serves as the trace of a leftover object. The search includes inactive ones, and
    // the test makes no card of its own that could be found by mistake.
    EXPECT_EQ(FindFirst<PromotDetailFillItem>(Among::All), nullptr) << "no orphan of a template stays";
    EXPECT_FALSE(Manager().currentPromotBannerItem);
    EXPECT_FALSE(Manager().InShowingInterstitalTypePromotItem());
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, ATapWithoutMediaIdsIsNotCountedButStillReportedAndOfferedToTheWall) {
    Start();
    const PromotSystemManagers::PromotGame a = Manager().promotGames[0];
    // The reward arrives as text and is recorded as the number 150 below.
    a->gtoken = "150";
    a->gtoken_desc = "Reach level 3";
    PromotDetailFillItem* card = Card(a, {});
    // Marks the card as belonging to the offer wall, which is why the tap is passed on to it.
    card->isOfferWallRewardItem = true;
    card->SendClickPromotEvent();

    EXPECT_TRUE(TakeError("Game a -> Null Promot Event Resource Ids of Game a"));
    // Without media ids there is nothing for the click batch, but the tap itself still goes into
    // the queue of single reports.
    EXPECT_TRUE(Manager().currentClickEventIds.empty());
    EXPECT_EQ(Manager().waitForSendEachClickDatas.size(), 1U);
    ASSERT_EQ(PromotOfferWallList::offerWallClickHistory->size(), 1U) << "the wall records the tap once";
    EXPECT_EQ(PromotOfferWallList::offerWallClickHistory->front().rewardValue, 150);

    // A card that the item has cleared reports nothing, and the wall hears nothing of it.
    card->ClearInfo();
    // Tried through the card and directly through the manager. Both counts stay at the 1 left by
    // the real tap.
    card->SendClickPromotEvent();
    Manager().AddClickEvent(card);
    EXPECT_EQ(Manager().waitForSendEachClickDatas.size(), 1U);
    EXPECT_EQ(PromotOfferWallList::offerWallClickHistory->size(), 1U);
    TakeError("Null Promot Event Resource Ids of , ");
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, APageOfFurtherGamesRepairsTheZeroRewardOfAClickedGame) {
    // A tap stored earlier with a reward of 0. It is written before the start, so that the page
    // arriving then finds it.
    PromotStoredSettings::SetListValue(PromotStoredSettings::offerWallClickHistoryKey,
                                       PromotOfferWallList::Records{{"z", 0, ""}});
    std::string z = Game(server, "z");
    // Position 1 is just behind the opening brace, which puts the two fields at the head of the
    // game's object.
    z.insert(1, R"("gtoken":"150","gtoken_desc":"Reach level 3",)");
    server.Script("/game/promote/inactive/list", fmt::format(R"({{"code":"0000","msg":"ok","games":[{}]}})", z));
    Start();
    ASSERT_EQ(Ids(Manager().unPromotGames), std::vector<std::string>{"z"});
    // The page brings a reward for "z", and both the history in memory and the stored text take it
    // over. A repair in memory alone would be lost with the run.
    EXPECT_EQ(PromotOfferWallList::offerWallClickHistory->front().rewardValue, 150);
    EXPECT_THAT(StoredSettings::Text(PromotStoredSettings::offerWallClickHistoryKey),
                testing::HasSubstr(R"("rewardValue":150)"));
}

using ShippedPromotion = EngineTest;

TEST_F(ShippedPromotion, TheListAsksForEveryGameMediaKindThatAHouseCardMayDraw) {
    // A specimen of the shipped template itself, so the test reads the settings that players get
    // and no values of its own.
    const SceneObject* shipped = Specimen(Resources::Load<Template>("PromotSystemManagers"));
    ASSERT_NE(shipped, nullptr);
    const PromotSystemManagers& manager = *shipped->Get<PromotSystemManagers>();
    // Tells whether the promoted list's request names this kind.
    const auto asked = [&](PromotResourceType kind) {
        return std::ranges::count(manager.promotListResourceTypes, kind) > 0;
    };

    // A family whose kind the list does not ask for stays empty for a server that honours the request.
    for (const PromotResourceType kind :
         {PromotResourceType::Icon, PromotResourceType::InterstitialHouseAd, PromotResourceType::RectangleHouseAd,
          PromotResourceType::FullScreenHouseAd, PromotResourceType::ShortVideo})
        EXPECT_TRUE(asked(kind)) << ToText(kind);
    for (const auto* family : {&manager.promotBannerResourceTypes, &manager.promotInterstitialResourceTypes,
                               &manager.promotFullScreenInterstitialResourceTypes, &manager.promotVideoResourceTypes})
        EXPECT_FALSE(family->empty()) << "an empty family counts every game as ready";

    // Goes through the templates themselves, so a card added later is covered without a change
    // here.
    for (const std::string& path : Resources::List(Template::kind)) {
        // Only the promotion's own windows and their cards hold game cards.
        if (!Contains(path, "Promot"))
            continue;
        // Paths that yield no specimen are skipped.
        const SceneObject* specimen = Specimen(Resources::Load<Template>(path));
        if (!specimen)
            continue;
        // The search is not const, hence the cast; the specimen is only read. Inactive cards count
        // too, since they may be switched on later.
        for (const PromotDetailFillItem* card :
             const_cast<SceneObject*>(specimen)->FindAllBelow<PromotDetailFillItem>(Among::All)) {
            // Kinds from BroadcastImage upwards are let through, as they do not belong to the game
            // list. This depends on the order of the enumeration: a new game kind has to stand
            // before BroadcastImage to be checked.
            for (const auto& slot : card->imageInfos)
                EXPECT_TRUE(slot.resourceType >= PromotResourceType::BroadcastImage || asked(slot.resourceType))
                    << path << " draws " << ToText(slot.resourceType);
            for (const auto& slot : card->videoInfos)
                EXPECT_TRUE(slot.resourceType >= PromotResourceType::BroadcastImage || asked(slot.resourceType))
                    << path << " draws " << ToText(slot.resourceType);
        }
    }
}

} // namespace
