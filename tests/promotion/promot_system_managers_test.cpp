/*
 * Drives PromotSystemManagers against an HTTP server on this machine and checks which requests go
 * out, how often, and what the manager keeps of the answers. The fixture points the base address
 * at that server and scripts a working switch answer and both game lists; a test overrides scripts
 * or settings before it calls Start or Init. Settle and SettleFor then turn the HTTP client and
 * the frames until nothing is in flight, after which the request record, the manager's lists and
 * the logged errors are compared. The record is shared with the server's handlers and is therefore
 * read and written under a lock.
 */
#include "promotion/manager/promot_system_managers.h"

#include "engine/scene/running/hooks.h"
#include "platform/net/http_client.h"
#include "platform/os/desktop_os.h"
#include "promotion/platform/promot_stored_settings.h"
#include "promotion/protocol/server_connector.h"
#include "promotion/protocol/server_settings.h"
#include "support/engine_test.h"
#include "support/web_server.h"

#include <mutex>

using namespace PromotSystem;
using namespace engine;

namespace {

// The code inside the body decides, not the HTTP status alone: further down, answers with status
// 200 and code 1003 or 2001 are treated as failures.
constexpr std::string_view ok = R"({"code":"0000","msg":"ok"})";

/// A promotion server on this machine whose every path answers what the test has scripted, and that notes what it
/// was asked. Paths without a script answer success; media are served by name.
class ScriptedServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
    };

    ScriptedServer() {
        // Routes are registered before Start, since requests can arrive from then on. The handlers
        // capture this object, which therefore has to stay where it is while the server runs.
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

    // Replaces any earlier answer for the path and holds until the next call, so a test can let a
    // request fail, script success and watch the following attempt. Requests already answered are
    // not affected.
    void Script(const std::string& path, std::string body, int status = 200) {
        const std::scoped_lock lock(guard);
        answers[path] = {status, std::move(body)};
    }

    /// Paths in the order they were asked for.
    std::vector<std::string> Asked() const {
        const std::scoped_lock lock(guard);
        return asked;
    }
    // Works on the copy from Asked and takes no lock itself: std::mutex is not recursive, so
    // holding the guard while calling Asked would deadlock.
    int Count(std::string_view path) const {
        const std::vector<std::string> all = Asked();
        return static_cast<int>(std::ranges::count(all, path));
    }
    std::vector<std::string> BodiesOf(std::string_view path) const {
        const std::scoped_lock lock(guard);
        std::vector<std::string> found;
        // Both vectors grow together in Reply and are emptied together in Forget, so index i names
        // the path and the body of one and the same request.
        for (size_t i = 0; i < asked.size(); ++i)
            if (asked[i] == path)
                found.push_back(bodies[i]);
        return found;
    }
    // Drops only the record of requests; scripted answers stay in force. Tests that loop over
    // cases call it so that each case counts from zero.
    void Forget() {
        const std::scoped_lock lock(guard);
        asked.clear();
        bodies.clear();
    }

private:
    // Notes the request before choosing the answer, so failing answers are counted as well. The
    // lock is held throughout, which keeps the two records in step when several requests arrive at
    // once.
    void Reply(const std::string& path, const std::string& body, httplib::Response& response) {
        const std::scoped_lock lock(guard);
        asked.push_back(path);
        bodies.push_back(body);
        const auto scripted = answers.find(path);
        // A script wins over both defaults. Without one, /media/a.png yields the text "bytes of
        // /media/a.png" and another path such as /game/broadcast yields the success body.
        const Answer answer = scripted != answers.end()     ? scripted->second
                              : path.starts_with("/media/") ? Answer{200, "bytes of " + path}
                                                            : Answer{200, std::string(ok)};
        response.status = answer.status;
        response.set_content(answer.body, "application/json");
    }

    // Mutable because the const readers have to lock it too.
    mutable std::mutex guard;
    std::map<std::string, Answer> answers;
    std::vector<std::string> asked;
    std::vector<std::string> bodies;
    // Declared last and so destroyed first, while the lock, the scripts and the records used by
    // its handlers still exist.
    TestWebServer server;
};

/// A game of the server's lists, with an icon and an interstitial picture served under its id.
std::string Game(const ScriptedServer& server, std::string_view id, bool interstitial = true) {
    // Doubled braces are fmt's escape for literal ones. For id "a" the result holds an icon at
    // /media/a.png and an interstitial picture at /media/ai.png, both with resource id "a", and a
    // store address with id=org.a. Tests put that same "org.a" into installedApps to make the game
    // count as installed, so the two spellings have to stay in step.
    return fmt::format(R"({{"game_id":"{0}","name":"Game {0}","url":"https://example.org/details?id=org.{0}",)"
                       R"("interstitial":{1},"tags":[{{"tag_id":"t{0}","name":"tag"}}],"resources":[)"
                       R"({{"resource_id":"{0}","resource_type":0,"name":"{0}.png","url":"{2}"}},)"
                       R"({{"resource_id":"{0}","resource_type":1,"name":"{0}i.png","url":"{3}"}}]}})",
                       id, interstitial ? "true" : "false", server.Address(fmt::format("/media/{}.png", id)),
                       server.Address(fmt::format("/media/{}i.png", id)));
}

// Keeps the order of the ids, on which the ordered list checks and the download queue test depend.
std::string Games(const ScriptedServer& server, std::initializer_list<std::string_view> ids) {
    std::vector<std::string> games;
    for (const std::string_view id : ids)
        games.push_back(Game(server, id));
    return fmt::format("[{}]", fmt::join(games, ","));
}

class PromotionManagerTest : public EngineTest {
public:
    // Everything here has to be in place before the first request: the base address leads to the
    // scripted server, and the cache goes into the test's own folder. The game_id "self" reappears
    // in the install report and marks the broadcast that is to be skipped.
    PromotionManagerTest() {
        platform::DesktopOs::Get().cacheFolder = folder.path / "cache";
        ServerSettings::Current().baseAddress = server.Address();
        server.Script(
            "/game/promote/enable",
            R"({"code":"0000","msg":"ok","enable_promote_other":true,"game_id":"self","account_id":"house"})");
        server.Script("/game/promote/active/list",
                      fmt::format(R"({{"code":"0000","msg":"ok","inner_games":{}}})", Games(server, {"a", "b"})));
        server.Script("/game/promote/inactive/list", R"({"code":"0000","msg":"ok","games":[]})");
    }

    // Created on first use rather than in the constructor, so a test can script answers or mark
    // apps as installed before the component exists. Later calls return the same component, which
    // lets a test run Init several times on one state.
    PromotSystemManagers& Manager() {
        if (!manager)
            manager = &Make<PromotSystemManagers>(
                "{components: {PromotSystemManagers: {promotInterstitialResourceTypes: [InterstitialHouseAd]}}}");
        return *manager;
    }

    /// Lets frames pass until every request sent has been answered and handled.
    void Settle() {
        platform::HttpClient& client = platform::HttpClient::Get();
        for (int round = 0; round < 2000; ++round) {
            client.Pump();
            Frames();
            // Nothing in flight does not yet mean finished, because a handled answer may start the
            // next request some frames later. The earliest return is therefore in round 3, after
            // four turns of pump and frames. The bound of 2000 rounds turns an endless chain of
            // requests into a test failure instead of a hang.
            if (client.InFlight() == 0 && round > 2)
                return;
            client.AwaitActivity(5);
        }
        ADD_FAILURE() << "requests still under way";
    }

    /// Lets so many seconds of the run pass, answering what comes in meanwhile.
    void SettleFor(double seconds) {
        // Time moves in half-second steps, and each step is settled before the next, so a report
        // sent by a timer is answered before later timers run. Other lengths round up: 1 gives two
        // steps, 0.7 also gives two.
        for (double passed = 0; passed < seconds; passed += 0.5) {
            Pass(0.5);
            Settle();
        }
    }

    // The space in the country is deliberate input: the install report is expected to carry
    // "EuropeBerlin".
    void Start() {
        Manager().Init("Europe Berlin", "English");
        Settle();
    }

    static std::vector<std::string> Ids(const PromotSystemManagers::PromotGames& games) {
        std::vector<std::string> ids;
        for (const PromotSystemManagers::PromotGame& game : games)
            ids.push_back(PromotSystemManagers::Text(game->game_id));
        return ids;
    }

    ScriptedServer server;
    // A plain pointer to the component that Make returned, null until Manager is first called; the
    // fixture does not delete it.
    PromotSystemManagers* manager = nullptr;
};

using testing::ElementsAre;

TEST_F(PromotionManagerTest, ASwitchAnswerStartsTheReportsTheListsAndTheFirstPage) {
    Start();

    std::vector<std::string> api = server.Asked();
    // Media downloads run alongside the interface calls and would blur the count of six, so they
    // are taken out first.
    std::erase_if(api, [](const std::string& path) { return path.starts_with("/media/"); });
    // What one answer starts goes out together, and reaches the server in any order.
    ASSERT_EQ(api.size(), 6U);
    // Only the two ends have a fixed place: nothing else may go out before the switch is answered,
    // and the first inactive page follows after the four requests in between.
    EXPECT_EQ(api.front(), "/game/promote/enable");
    EXPECT_THAT(std::vector(api.begin() + 1, api.end() - 1),
                testing::UnorderedElementsAre("/statistic/game/start", "/statistic/game/install",
                                              "/game/promote/active/list", "/game/broadcast"));
    EXPECT_EQ(api.back(), "/game/promote/inactive/list");
    EXPECT_THAT(server.BodiesOf("/statistic/game/install"),
                ElementsAre(R"({"game_id":"self","country":"EuropeBerlin","lang":"English"})"));
    EXPECT_TRUE(Manager().enablePromot());
    EXPECT_THAT(Ids(Manager().promotGames), ElementsAre("a", "b"));
    EXPECT_TRUE(TakeError("RequestUnPromotListFail:Has Reach The End"));
}

TEST_F(PromotionManagerTest, TheInstallIsReportedUntilTheServerHasAcceptedIt) {
    server.Script("/statistic/game/install", "", 500);
    Start();
    EXPECT_TRUE(TakeError("SendGameInstalledEventFail:"));
    server.Script("/statistic/game/install", std::string(ok));
    Manager().Init();
    Settle();
    Manager().Init();
    Settle();

    // Three Inits give three start reports but two install reports: the first is refused with 500,
    // the second accepted, and the third Init finds the stored flag and sends none.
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
    // Two requests mean the first attempt and one retry. The third row shows that the whole text
    // is searched, not the code field: code 1003 with "2001" in its message still stops the retry,
    // while code 1003 with "bad sign" does not.
    for (const auto& [body, status, requests] : {Case{"", 503, 2}, Case{R"({"code":"2001","msg":"no app"})", 200, 1},
                                                 Case{R"({"code":"1003","msg":"2001 is not it"})", 200, 1},
                                                 Case{R"({"code":"1003","msg":"bad sign"})", 200, 2}}) {
        server.Forget();
        server.Script("/game/promote/enable", body, status);
        Manager().Init();
        Settle();

        EXPECT_EQ(server.Asked(), std::vector<std::string>(requests, "/game/promote/enable")) << body;
        EXPECT_FALSE(Manager().enablePromot());
        // A failed switch turns promotion off but leaves the interstitial ads allowed, so an
        // unreachable server does not silence them.
        EXPECT_TRUE(Manager().enableCashAd_Interstitial());
        EXPECT_TRUE(Manager().CheckAllowInterstitialAd(InterstitialAdPosition::GamePause));
        EXPECT_TRUE(TakeError("RequestPromotFlagFail:"));
        TakeError("Fail Request");
    }
}

// With the connector marked busy, the first attempt is refused locally and never reaches the
// server. The later attempt must then run the whole sequence exactly once, hence a count of 1 for
// the switch as well as for what follows it.
TEST_F(PromotionManagerTest, ABusyConnectorNeitherUsesUpTheRetryNorDoublesTheSequence) {
    ServerConnector::inActioning(true);
    Start();

    EXPECT_TRUE(TakeError("RequestPromotFlagFail:Wait For Last One Request"));
    EXPECT_EQ(server.Count("/game/promote/enable"), 1);
    EXPECT_EQ(server.Count("/statistic/game/start"), 1);
    EXPECT_EQ(server.Count("/game/promote/active/list"), 1);
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, WithPromotionOffTheListIsRefusedButBroadcastsAndSwitchesStillCome) {
    server.Script("/game/promote/enable",
                  R"({"code":"0000","msg":"ok","enable_promote_other":false,"enable_cash_ad_banner":"off",)"
                  R"("enable_interstitial_pos":"3,4"})");
    Start();

    // The list request is refused inside the manager, which is why the error is logged while the
    // server counts no request for it.
    EXPECT_TRUE(TakeError("RequestPromotListFail:Has Disable Promot"));
    EXPECT_EQ(server.Count("/game/promote/active/list"), 0);
    EXPECT_EQ(server.Count("/game/broadcast"), 1);
    EXPECT_EQ(Manager().promotGamesCount(), 0);
    EXPECT_FALSE(Manager().enableCashAd_Banner());
    // The answer's list "3,4" limits the positions: GameComplete is among them and GamePlay is
    // not. Without such a list, as after a failed switch, GamePause was allowed.
    EXPECT_FALSE(Manager().CheckAllowInterstitialAd(InterstitialAdPosition::GamePlay));
    EXPECT_TRUE(Manager().CheckAllowInterstitialAd(InterstitialAdPosition::GameComplete));
    EXPECT_FALSE(Manager().IsPromotBannerReady());
}

TEST_F(PromotionManagerTest, SpecialGamesAloneArePromotedAndUnflaggedListsTakeEveryGame) {
    server.Script("/game/promote/active/list",
                  fmt::format(R"({{"code":"0000","msg":"ok","special_games":[{}],"inner_games":{}}})",
                              Game(server, "s", false), Games(server, {"a"})));
    Start();

    // A special game pushes the inner games out, so "a" is missing everywhere. The interstitial
    // lists still hold "s" although its flag is false, because with no flagged game at all they
    // take every game.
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

    // Asking for readiness can itself start a download, and game code may ask every frame. Ten
    // questions after the media have come must leave the count at 1.
    for (int frame = 0; frame < 10; ++frame)
        Manager().IsPromotBannerReady();
    Settle();
    EXPECT_EQ(server.Count("/media/a.png"), 1);
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, AFailedDownloadRestsBeforeALookupStartsItAgain) {
    server.Script("/media/a.png", "", 404);
    Start();
    ASSERT_TRUE(TakeError("Failed Load"));
    // The count is taken as a baseline, so the checks below hold however many attempts Start
    // itself made.
    const int first = server.Count("/media/a.png");

    // Within the rest period a lookup must not start the download again, or a missing picture
    // would be requested with every question asked.
    for (int frame = 0; frame < 120; ++frame)
        Manager().IsPromotResourceReady(2, {PromotResourceType::Icon});
    Settle();
    EXPECT_EQ(server.Count("/media/a.png"), first);

    // Once the delay has passed, one lookup starts exactly one further attempt; the passing of
    // time alone is not what the test relies on.
    Pass(Manager().failReconnectDelay);
    Manager().IsPromotResourceReady(2, {PromotResourceType::Icon});
    Settle();
    EXPECT_EQ(server.Count("/media/a.png"), first + 1);
    TakeError("Failed Load");
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, NoMoreDownloadsRunThanTheBoundAndTheRestFollowInOrder) {
    server.Script("/game/promote/active/list", fmt::format(R"({{"code":"0000","msg":"ok","inner_games":{}}})",
                                                           Games(server, {"a", "b", "c", "d", "e", "f", "g"})));
    Manager().maxResourceLoading = 5;
    // Leaves one icon per game to load, so seven games mean seven downloads: five run and two
    // wait.
    Manager().promotInterstitialResourceTypes = {};
    Manager().Init("", "");
    // Settle would carry on until all downloads were done. This loop stops as soon as the list has
    // arrived, while the five are still running and the queue can be inspected.
    for (int round = 0; round < 1000 && Manager().promotGames.empty(); ++round) {
        platform::HttpClient::Get().AwaitActivity(5);
        platform::HttpClient::Get().Pump();
        Frames();
    }
    ASSERT_EQ(Manager().promotGames.size(), 7U);

    EXPECT_EQ(Manager().inRequestingInfoLoaderList.size(), 5U);
    ASSERT_EQ(Manager().waitingInfoLoaderList.size(), 2U);
    // The waiting loaders keep the order of the games: a to e took the five places, so "f" is
    // first in line and "g" second.
    EXPECT_EQ(Manager().waitingInfoLoaderList[0]->state, PromotResourceInfoLoaderState::DelayInRequesting);
    EXPECT_EQ(*Manager().waitingInfoLoaderList[0]->resourceInfo->resource_id, "f");
    Settle();
    EXPECT_EQ(Manager().inRequestingInfoLoaderList.size(), 0U);
    EXPECT_EQ(server.Count("/media/g.png"), 1);
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, ExpiredAddressesFetchTheListsAgainAtMostOnceAMinute) {
    server.Script("/media/a.png", "<Error><Expires>yesterday</Expires></Error>", 403);
    Start();
    // One list came from the start and one from the expired address. The second list's addresses
    // fail as well, but too soon afterwards to fetch a third. The switch is not asked again for
    // this.
    ASSERT_EQ(server.Count("/game/promote/active/list"), 2);
    EXPECT_EQ(server.Count("/game/promote/enable"), 1);

    Pass(Manager().failReconnectDelay);
    Manager().IsPromotResourceReady(2, {PromotResourceType::Icon});
    Settle();
    // The reconnect delay lets the picture be tried again, yet it is shorter than the spacing
    // between list fetches, so the list count stays at 2. Only after minExpiresReInitInterval does
    // the next failure bring the third list.
    EXPECT_EQ(server.Count("/media/a.png"), 3);
    EXPECT_EQ(server.Count("/game/promote/active/list"), 2);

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
    server.Script("/statistic/resource/click", "", 500);
    // The first batch goes out at once and the second, coming within the spacing, has to wait.
    // That leaves one request on the server, with both batches still to be delivered after the
    // failure.
    Manager().AddClickEvent(a, {"1", "2"});
    Manager().AddClickEvent(a, {"3"});
    Settle();
    EXPECT_TRUE(TakeError("SendClickEventFail:"));
    EXPECT_EQ(server.Count("/statistic/resource/click"), 1);

    server.Script("/statistic/resource/click", std::string(ok));

    // The flush takes what is left once the spacing lies a whole spacing in the past.
    SettleFor(Manager().minSendEventOffsetTime + 1);
    // With a spacing of S, nothing further is sent by S + 1, and the second request has gone out
    // by 2S + 1.
    EXPECT_EQ(server.Count("/statistic/resource/click"), 1);
    SettleFor(Manager().minSendEventOffsetTime);
    EXPECT_EQ(server.Count("/statistic/resource/click"), 2);
    // The failed batch is put back behind the one already waiting, so "3" comes before "1" and "2"
    // in the single request that carries both.
    EXPECT_THAT(server.BodiesOf("/statistic/resource/click").back(),
                testing::HasSubstr(
                    R"("info":[{"game_id":"a","resource_ids":["3"]},{"game_id":"a","resource_ids":["1","2"]}])"));
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, ShowsWaitForTheFlushAndOutliveAPartialReinitialisation) {
    Start();
    const PromotSystemManagers::PromotGame a = Manager().promotGames[0];
    Manager().AddDisplayedEvent(a, {"1"});
    // Shows are never sent at once, unlike the first click batch, so this one is still queued when
    // Init runs. Init(false) has to keep it, and the flush below delivers it.
    Manager().Init(false);
    Settle();
    EXPECT_EQ(server.Count("/statistic/resource/show"), 0);

    SettleFor(Manager().minSendEventOffsetTime + 1);
    EXPECT_EQ(server.Count("/statistic/resource/show"), 1);

    Manager().AddDisplayedEvent(a, {"2"});
    // Init(true) discards the queue: even after time enough for a flush, the count stays at the 1
    // from before.
    Manager().Init(true);
    SettleFor(2 * Manager().minSendEventOffsetTime + 1);
    EXPECT_EQ(server.Count("/statistic/resource/show"), 1);
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, AClearedCardReportsNothing) {
    Start();
    // A card that has lost its game passes null. Both calls must log the error and return before
    // anything is queued, since a queued entry would have no game to report.
    Manager().AddClickEvent(nullptr, {"1"});
    Manager().AddDisplayedEvent(nullptr, {"1"}, true);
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
    Manager().AddClickEvent(a, {"1"});
    Manager().AddClickEvent(a, {"1"});
    // The second tap finds the first-click record of the same game still waiting and adds no
    // other, whereas each tap gets its own entry in the other queue.
    EXPECT_EQ(Manager().waitForSendFirstClickDatas.size(), 1U);
    EXPECT_EQ(Manager().waitForSendEachClickDatas.size(), 2U);
    SettleFor(1);
    EXPECT_TRUE(TakeError("SendGameInnerFirstClickEventFail:"));
    EXPECT_EQ(server.Count("/statistic/game/innerfirstclick"), 1);
    EXPECT_EQ(server.Count("/statistic/game/inneratclick"), 2);

    server.Script("/statistic/game/innerfirstclick", std::string(ok));
    Manager().AddClickEvent(a, {"1"});
    SettleFor(1);
    Manager().AddClickEvent(a, {"1"});
    SettleFor(1);
    // Four taps in all. First-click reports number 2, the failed one and the accepted one, and the
    // last tap adds none because the record is marked as sent. The other two reports follow the
    // taps one for one.
    EXPECT_EQ(server.Count("/statistic/game/innerfirstclick"), 2);
    EXPECT_EQ(server.Count("/statistic/game/inneratclick"), 4);
    EXPECT_EQ(server.Count("/statistic/game/favorite"), 4);
    EXPECT_THAT(StoredSettings::Text("PromotSystem.InnerFirstClickRecordDatas"),
                testing::HasSubstr(R"("hasSendInnerFirstClick":true)"));
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, AReinitialisationReleasesTheReportsItStopped) {
    Start();
    const PromotSystemManagers::PromotGame a = Manager().promotGames[0];
    Manager().AddClickEvent(a, {"1"});
    // Frames alone let the sending begin, and without the client being pumped here the report is
    // still under way when Init interrupts it. The assertion makes sure of that state.
    Frames();
    ASSERT_TRUE(Manager().nowSendFirstClickData);
    Manager().Init(false);
    // Init clears the report in progress itself, before another frame runs. The interrupted
    // reports still have to arrive afterwards, with the tap counted once and not twice.
    EXPECT_FALSE(Manager().nowSendFirstClickData);

    SettleFor(1);
    EXPECT_EQ(server.Count("/statistic/game/inneratclick"), 1);
    EXPECT_THAT(StoredSettings::Text("PromotSystem.InnerFirstClickRecordDatas"),
                testing::HasSubstr(R"("hasSendInnerFirstClick":true)"));
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, AGameInstalledAfterItsTapIsReportedOnFocusAndOnlyOnce) {
    Start();
    Manager().AddClickEvent(Manager().promotGames[0], {"1"});
    SettleFor(1);
    platform::DesktopOs::Get().installedApps.insert("org.a");

    // Focus already triggers the check, and the two direct calls come before its answer has been
    // handled, so a report under way must not be sent again. The later call, after the spacing,
    // shows that an accepted one is not repeated either.
    Hooks::Focus(true);
    Manager().CheckSendInnerInstallOtherEvent();
    Manager().CheckSendInnerInstallOtherEvent();
    Settle();
    EXPECT_EQ(server.Count("/statistic/game/innerinstall"), 1);

    SettleFor(Manager().minSendEventOffsetTime + 1);
    Manager().CheckSendInnerInstallOtherEvent();
    Settle();
    EXPECT_EQ(server.Count("/statistic/game/innerinstall"), 1);
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, GamesInstalledMeanwhileLeaveEveryListAtASceneChange) {
    EnterScene("Splash");
    Start();
    // Starts out null and is filled in by the manager. The test keeps hold of it to show that a
    // group already handed out is cleaned in place when a game gets installed.
    std::shared_ptr<PromotResourceReadyInfo> group;
    std::vector<PromotResourceType> kinds{PromotResourceType::Icon};
    ASSERT_TRUE(Manager().IsPromotResourceReady(group, kinds));
    Manager().IsPromotInterstitialReady();
    platform::DesktopOs::Get().installedApps.insert("org.a");

    EnterScene("Garage");
    Settle();
    EXPECT_THAT(Ids(Manager().promotGames), ElementsAre("b"));
    EXPECT_THAT(Ids(Manager().promotInterstitialResourceReadyGames), ElementsAre("b"));
    EXPECT_THAT(Ids(group->resourceReadyGames), ElementsAre("b"));
    EXPECT_TRUE(Manager().promotGames_Installed.empty());

    const int lists = server.Count("/game/promote/active/list");
    platform::DesktopOs::Get().installedApps.insert("org.b");
    EnterScene("Cover");
    Settle();
    EXPECT_TRUE(TakeError("CheckAndRemoveInstallGames : Empty Game List"));
    // With "b" gone too, no game is left, so the lists are fetched once more. The switch answer
    // still holds and its count stays at 1.
    EXPECT_EQ(server.Count("/game/promote/active/list"), lists + 1);
    EXPECT_EQ(server.Count("/game/promote/enable"), 1);
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, AnInstalledPromotedGameIsReplacedByAFurtherGameWithItsMedia) {
    platform::DesktopOs::Get().installedApps.insert("org.a");
    server.Script("/game/promote/inactive/list",
                  fmt::format(R"({{"code":"0000","msg":"ok","games":{}}})", Games(server, {"x", "y"})));
    server.Script("/game/resource/list",
                  fmt::format(R"({{"code":"0000","msg":"ok","results":[{{"game_id":"x","resources":[)"
                              R"({{"resource_id":"x2","resource_type":0,"name":"x2.png","url":"{}"}}]}}]}})",
                              server.Address("/media/x2.png")));
    // Set before Start because the replacement is chosen while the lists are being handled. It
    // names the media a replacement must have, which are then requested through
    // /game/resource/list.
    Manager().promotListReplaceRequireResourceTypes = {PromotResourceType::Icon};
    Start();

    // The installed "a" leaves, and "x", the first game of the inactive page, is appended behind
    // "b". It also leaves the inactive list, where only "y" remains.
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
    // Start has already fetched the page with "x" and "y", so from here on the server has nothing
    // further to give. The games in the first answer can therefore only come from what the manager
    // holds.
    server.Script("/game/promote/inactive/list", R"({"code":"0000","msg":"ok","games":[]})");

    std::vector<std::string> received;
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

    // The first call is served from the held page. The second asks beyond it, receives the new
    // empty page as an empty list and then null, which stands for the end. The empty page leaves
    // the page size at 2.
    EXPECT_THAT(received, ElementsAre("x,y", "", "end"));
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
    // An empty list and null are different messages: the first is a page without games, the second
    // says that no more will come. A screen must get both, or it would wait for further pages.
    EXPECT_THAT(received, ElementsAre("0", "end"));
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, AFailedFirstPageIsAskedAgainByAScreenAndEarlyScreensAreServed) {
    server.Script("/game/promote/inactive/list", "", 500);
    int promoted = 0;
    const Ref<SceneObject> screen = &Make("{}");
    // Registered before Init, which drops waiting requests; the count must stay at 0 until the
    // screen asks again.
    Manager().GetPromotGameInfos(screen, [&](const GetGameInfoRequest::Games* games) { promoted += games ? 1 : 0; });
    Start();
    EXPECT_TRUE(TakeError("RequestUnPromotListFail:"));
    EXPECT_EQ(promoted, 0) << "a request made before Init is dropped by it";

    Manager().GetPromotGameInfos(screen, [&](const GetGameInfoRequest::Games* games) { promoted += games ? 1 : 0; });
    // There is no Settle in between: once the promoted games are known, the callback runs within
    // the call itself.
    EXPECT_EQ(promoted, 1);
    server.Script("/game/promote/inactive/list",
                  fmt::format(R"({{"code":"0000","msg":"ok","games":{}}})", Games(server, {"x"})));
    // The first page failed during Start, so nothing is held. This request has to send the page
    // request again rather than treat the failure as the end.
    Manager().GetUnPromotGameInfos(
        screen, [](const GetGameInfoRequest::Games*) {}, 0);
    Settle();
    EXPECT_THAT(Ids(Manager().unPromotGames), ElementsAre("x"));
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, TheRandomPickAvoidsTheGameShownUnlessItIsTheOnlyOne) {
    const auto game = [](std::string id) {
        auto made = std::make_shared<PromotResponseGameInfoAndResource>();
        made->game_id = std::move(id);
        return made;
    };
    const PromotSystemManagers::PromotGame a = game("a"), b = game("b");

    EXPECT_EQ(PromotSystemManagers::GetRandomGamsInfo({}, a), nullptr);
    EXPECT_EQ(PromotSystemManagers::GetRandomGamsInfo({a}, a), a);
    // With two games, a pick that ignored the one shown would still return "b" about half the
    // time; twenty draws in a row make such luck roughly one in a million.
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(PromotSystemManagers::GetRandomGamsInfo({a, b}, a), b);
}

TEST_F(PromotionManagerTest, AnyKindItemsShareAGroupForTheSortedKinds) {
    Start();
    std::shared_ptr<PromotResourceReadyInfo> first, second;
    std::vector<PromotResourceType> kinds{PromotResourceType::InterstitialHouseAd, PromotResourceType::Icon};
    std::vector<PromotResourceType> same{PromotResourceType::Icon, PromotResourceType::InterstitialHouseAd};
    Manager().IsPromotResourceReady(first, kinds);
    Manager().IsPromotResourceReady(second, same);

    // The call sorts the caller's vector in place, so it needs one it may change. Both orders end
    // up as the same key, which is why the second call finds the first group instead of adding
    // another.
    EXPECT_THAT(kinds, ElementsAre(PromotResourceType::Icon, PromotResourceType::InterstitialHouseAd));
    EXPECT_EQ(first, second);
    EXPECT_EQ(Manager().unSpeicalItemResourceReadyInfoList.size(), 1U);
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, BroadcastsSkipTheRunningGameAndTakeTurnsOnceTheirMediaHaveCome) {
    server.Script("/game/broadcast",
                  fmt::format(R"({{"code":"0000","msg":"ok","result":[)"
                              R"({{"id":"3","content":"three","sort":3}},)"
                              R"({{"id":"1","content":"one","sort":1}},)"
                              R"({{"id":"m","image":"{}","sort":2}},)"
                              R"({{"id":"own","content":"us","type":"1","game":{{"game_id":"self","url":"u"}}}}]}})",
                              server.Address("/media/m.png")));
    server.Script("/media/m.png", "", 404);
    Start();

    const std::vector<PromotResponseBroadcastInfo>& broadcasts = *Manager().promotBroadcasts().result;
    // Four were sent and three remain: the one whose game is "self", the id given by the switch
    // answer, is left out.
    ASSERT_EQ(broadcasts.size(), 3U);
    const PromotResponseBroadcastInfo* shown = Manager().GetPromotBroadcastInfo(nullptr, {});
    ASSERT_TRUE(shown);
    // By their sort values the order is "1", "m", "3". Null begins at the front; from "1" the turn
    // passes over "m", whose picture answered 404, to "3", and from there it wraps round to "1".
    EXPECT_EQ(*shown->id, "1");
    shown = Manager().GetPromotBroadcastInfo(shown, {});
    EXPECT_EQ(*shown->id, "3");
    EXPECT_EQ(*Manager().GetPromotBroadcastInfo(shown, {})->id, "1");
    TakeError("Failed Load");
    TakeError("RequestUnPromotListFail");
}

TEST_F(PromotionManagerTest, AFailingServerIsAskedOnlyAsOftenAsTheFewRetriesAllow) {
    struct Case {
        bool switchAnswers;
        int most;
    };
    // Answering the switch: the start and install reports, the list and its one retry, the broadcasts.
    for (const auto& [switchAnswers, most] : {Case{false, 2}, Case{true, 6}}) {
        server.Forget();
        for (const std::string path : {"/statistic/game/start", "/statistic/game/install", "/game/promote/active/list",
                                       "/game/broadcast", "/game/promote/inactive/list"})
            server.Script(path, "", 500);
        server.Script("/game/promote/enable",
                      switchAnswers ? R"({"code":"0000","msg":"ok","enable_promote_other":true})" : "",
                      switchAnswers ? 200 : 500);
        Manager().Init("", "");
        // Ten minutes of run time give any timer that kept retrying the chance to show up; the
        // comparison is exact, so a single extra request fails the case.
        SettleFor(10 * 60);

        EXPECT_EQ(server.Asked().size(), size_t(most)) << fmt::format("{}", fmt::join(server.Asked(), " "));
        TakeError("Fail");
    }
}

TEST_F(PromotionManagerTest, ANewRecordStopsTheDownloadOfTheOldOne) {
    PromotResponseResourceInfo record;
    record.resource_id = "n";
    record.name = "n.png";
    record.md5 = "00000000000000000000000000000000";
    record.url = server.Address("/media/n.png");
    const auto loader = Manager().GetResourceLoader(true, &record);
    ASSERT_EQ(Manager().inRequestingInfoLoaderList.size(), 1U);

    // The record keeps its resource id but changes its content. The same loader must take over the
    // new record and replace its running download, which is why the number of running loaders
    // stays at 1.
    record.md5.reset();
    EXPECT_EQ(Manager().GetResourceLoader(true, &record), loader);
    EXPECT_EQ(Manager().inRequestingInfoLoaderList.size(), 1U);
    Settle();

    // The old download, whose bytes would fail the old digest, reports nothing.
    EXPECT_EQ(loader->state, PromotResourceInfoLoaderState::Success);
    EXPECT_EQ(Logged("Error Data File MD5"), 0);
}

} // namespace
