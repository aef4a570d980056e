#include "promotion/protocol/server_connector.h"
#include "promotion/protocol/server_settings.h"

#include "platform/net/http_client.h"
#include "promotion/server/local_server.h"
#include "promotion/server/sign_check.h"
#include "support/engine_test.h"

#include <chrono>

using namespace PromotSystem;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr std::string_view appKey = "00112233445566778899aabbccddeeff";
constexpr std::string_view secret = "ffeeddccbbaa99887766554433221100ffeeddccbbaa99887766554433221100";

/// Runs the requests' tasks.
class Runner : public engine::Component {
    DESCRIBE(Runner, Component)
};

/// What the callbacks of requests heard, in order.
struct Heard {
    std::vector<std::string> lines;

    ServerConnector::FailCallback Fail(std::string name) {
        return [this, name](const std::string& text) { lines.push_back(name + " failed:" + text); };
    }
    template <class Answer>
    ServerConnector::SuccessCallback<Answer> Success(std::string name) {
        return [this, name](std::shared_ptr<Answer> answer) { lines.push_back(name + " ok:" + answer->ToString()); };
    }
};

TEST(RequestSign, SortsTheUtf16UnitsWithoutBlanksBeforeTheDigest) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"b a", "da23614e02469a0d7c7bd1bdab5c9c474b1904dc"},                              // "ab"
        {"  b\ta", "ce16bb056c0d6a9a91f3bdea3537ebc6958f8c06"},                           // "\tab": only U+0020 goes
        {"\xC3\xA9 a", "c6324935eb63d2b03c64e9b9e57f98134ef8bea8"},                       // "aé"
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80", "dd5098b85f2b1fe5179188703409f3bcef8ef82e"}, // U+FFFD U+1F600 U+FFFD
        {"   ", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},                              // ""
    };
    for (const auto& [text, sign] : cases)
        EXPECT_EQ(ServerConnector::GetSHA1(text), sign) << text;
}

using RequestSigning = EngineTest;

TEST_F(RequestSigning, AgreesWithTheServersOwnCheck) {
    ServerSettings::Current().signingSecret = secret;
    const std::string_view bodies[] = {
        R"({"bundle":"org.example.kerbside","platform":"0"})",
        R"({"game_id":"Tram Tracks: Night Run","lang":"Español"})",
        "{\"msg\":\"\xF0\x9F\x9A\x8C\xF0\x9F\x9A\x8F \xE4\xB8\xAD\\t\"}",
        "",
    };
    for (const std::string_view body : bodies)
        EXPECT_EQ(ServerConnector::GetSign(body, "1767225600123"),
                  promotion_server::ExpectedSign(body, "1767225600123", secret))
            << body;
}

TEST_F(RequestSigning, DropsTheServerAndTheAppKeyFromAddressesForLogLines) {
    ServerSettings& settings = ServerSettings::Current();
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"https://ker.invalid:8090", "https://ker.invalid:8090/game/broadcast?timestamp=1&sign=ab&appkey=k1"},
        {"https://127.0.0.1:40123", "https://127.0.0.1:40123/game/broadcast?timestamp=1&sign=ab&appkey=k1"},
        {"https://127.0.0.1:5", "https://127.0.0.1:5/game/broadcast?timestamp=1&appkey=k1&sign=ab"},
    };
    for (const auto& [base, address] : cases) {
        settings.baseAddress = base;
        EXPECT_EQ(ServerConnector::CullURLAddress(address), "/game/broadcast?timestamp=1&sign=ab") << address;
    }
}

TEST_F(RequestSigning, StampsTheMillisecondsOfUtc) {
    const auto before =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    const std::string stamp = ServerConnector::GetTimeStamp();
    EXPECT_TRUE(promotion_server::IsTimestamp(stamp)) << stamp;
    EXPECT_NEAR(std::stoll(stamp), before.count(), 1'000);
}

class Connector : public EngineTest {
protected:
    explicit Connector(promotion_server::ServerSetup setup = {})
        : server([&] {
              setup.account = {std::string(appKey), std::string(secret)};
              return setup;
          }()) {
        ServerSettings::Current() = {.baseAddress = server.Address(),
                                     .appKey = std::string(appKey),
                                     .signingSecret = std::string(secret),
                                     .caFile = server.AuthorityFile().string()};
        runner = &engine::SceneObject::Create("Runner").Add<Runner>();
    }

    engine::TaskHandle Start(engine::Task task) { return runner->StartTask(std::move(task)); }

    /// Frames, pumping the web client as the game does, until the condition holds.
    void FramesUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            platform::HttpClient::Get().AwaitActivity(10);
            platform::HttpClient::Get().Pump();
            Frames();
        }
        ASSERT_TRUE(condition()) << "the requests did not end in time";
    }

    void FramesUntilHeard(size_t count) {
        FramesUntil([&] { return heard.lines.size() >= count; });
    }

    promotion_server::LocalServer server;
    Runner* runner = nullptr;
    Heard heard;
};

TEST_F(Connector, PostsTheSignedTextItSendsAndReportsSuccess) {
    Start(ServerConnector::SendGameFavoriteTagEventEvent("Tram  Tracks", {"t 1", "t2"},
                                                         heard.Success<PromotResponseBodyBaseMessage>("favourite"),
                                                         heard.Fail("favourite")));
    EXPECT_THAT(heard.lines, testing::IsEmpty());
    FramesUntilHeard(1);

    EXPECT_THAT(heard.lines, ElementsAre("favourite ok:{0000,ok}"));
    const std::vector requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/statistic/game/favorite");
    EXPECT_EQ(requests[0].verdict, promotion_server::RequestRecord::Verdict::Good);
    EXPECT_EQ(requests[0].body, R"({"game_id":"Tram  Tracks","tags":["t 1","t2"]})");
    EXPECT_EQ(requests[0].appkey, appKey);
    EXPECT_EQ(server.BadSigns(), 0);
    EXPECT_EQ(Logged(appKey), 0);
}

TEST_F(Connector, SendsTheDeviceIdAndEveryBodyOfTheTable) {
    const PromotResourceType kinds[] = {PromotResourceType::Icon};
    Start(ServerConnector::SendGameStartEvent("org.example.kerbside", PromotPlatformType::Android, {}, {}));
    Start(ServerConnector::SendDisplayedEvenst({{"g", {"r1"}}}, {}, {}));
    Start(ServerConnector::RequestGamePromotResources({{"g", kinds}}, {}, {}));
    Start(ServerConnector::RequestGameBroadcastList("g", "English", {}, {}));
    FramesUntil([&] { return server.Requests().size() == 4 && platform::HttpClient::Get().InFlight() == 0; });

    std::map<std::string, std::string> bodies;
    for (const auto& request : server.Requests())
        bodies[request.path] = request.body;
    const std::string device = platform::Os().DeviceId();
    EXPECT_EQ(bodies["/statistic/game/start"],
              R"({"bundle":"org.example.kerbside","platform":"0","device_id":")" + device + R"("})");
    EXPECT_EQ(bodies["/statistic/resource/show"],
              R"({"device_id":")" + device + R"(","info":[{"game_id":"g","resource_ids":["r1"]}]})");
    EXPECT_EQ(bodies["/game/resource/list"], R"({"game_ids":[{"game_id":"g","resource_type":["0"]}]})");
    EXPECT_EQ(bodies["/game/broadcast"], R"({"game_id":"g","lang":"English"})");
    EXPECT_EQ(server.BadSigns(), 0);
}

TEST_F(Connector, LetsOneSingleFlightRequestWaitForNoOtherAndSendsTheRestAnyway) {
    const PromotResourceType kinds[] = {PromotResourceType::Icon};
    Start(ServerConnector::RequestGamePromotFlag(
        "b", PromotPlatformType::Android, heard.Success<PromotResponseBodyPromotFlag>("first"), heard.Fail("first")));
    Start(ServerConnector::RequestUnPromotGameList("b", PromotPlatformType::Android, 1, {kinds[0]},
                                                   heard.Success<PromotResponseBodyUnPromotGames>("page"),
                                                   heard.Fail("page")));
    Start(ServerConnector::SendGameStartEvent(
        "b", PromotPlatformType::Android, heard.Success<PromotResponseBodyBaseMessage>("start"), heard.Fail("start")));
    EXPECT_THAT(heard.lines, ElementsAre("page failed:Wait For Last One Request"));
    EXPECT_TRUE(ServerConnector::inActioning());

    FramesUntilHeard(4);
    EXPECT_THAT(heard.lines,
                testing::UnorderedElementsAre("page failed:Wait For Last One Request", "first ok:{0000,ok}",
                                              "page ok:{0000,ok}", "start ok:{0000,ok}"));
    EXPECT_FALSE(ServerConnector::inActioning());
    EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(Connector, LeavesTheFlagSetWhenAWaitingTaskIsStopped) {
    server.Give("/game/promote/enable", {.kind = promotion_server::GivenAnswer::Kind::Silent});
    engine::TaskHandle held = Start(ServerConnector::RequestGamePromotFlag(
        "b", PromotPlatformType::Android, heard.Success<PromotResponseBodyPromotFlag>("held"), heard.Fail("held")));
    FramesUntil([&] { return server.Held() == 1; });
    held.Stop();
    Frames(3);
    EXPECT_TRUE(ServerConnector::inActioning());
    EXPECT_EQ(platform::HttpClient::Get().InFlight(), 0);

    server.Give("/game/promote/enable", {.body = R"({"code":"0000","enable_interstitial_pos":"2"})"});
    Start(ServerConnector::RequestGamePromotFlag(
        "b", PromotPlatformType::Android,
        [&](std::shared_ptr<PromotResponseBodyPromotFlag> flags) {
            heard.lines.push_back(fmt::format("next ok, pause allowed: {}",
                                              flags->CheckAllowInterstitialAd(InterstitialAdPosition::GamePause)));
        },
        heard.Fail("next")));
    FramesUntilHeard(2);
    EXPECT_THAT(heard.lines, ElementsAre("next failed:Wait For Last One Request", "next ok, pause allowed: false"));
    EXPECT_FALSE(ServerConnector::inActioning());
}

TEST_F(Connector, TakesOnlyTheCodeOfSuccessAsSuccess) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"code":"0001","msg":"no"})", R"(s failed: www.Text {"code":"0001","msg":"no"})"},
        {R"({"code":0,"msg":"no"})", R"(s failed: www.Text {"code":0,"msg":"no"})"},
        {"null", "s failed: www.Text null"},
        {"<html>", "s failed: www.Text <html>"},
        {R"({"code":"0000 "})", R"(s failed: www.Text {"code":"0000 "})"},
    };
    for (const auto& [answer, line] : cases) {
        heard.lines.clear();
        server.Give("/statistic/game/start", {.body = std::string(answer)});
        Start(ServerConnector::SendGameStartEvent("b", PromotPlatformType::Android,
                                                  heard.Success<PromotResponseBodyBaseMessage>("s"), heard.Fail("s")));
        FramesUntilHeard(1);
        EXPECT_THAT(heard.lines, ElementsAre(line));
    }
    EXPECT_EQ(Logged("Fail Request:\n json:({\"bundle\":\"b\",\"platform\":\"0\",\"device_id\":"), 5);
    TakeError("Fail Request");
    TakeError("Json To");
}

TEST_F(Connector, ReportsTransportErrorsWithTheAnswerAndNoLogLine) {
    server.Give("/game/broadcast", {.kind = promotion_server::GivenAnswer::Kind::Status, .status = 503});
    Start(ServerConnector::RequestGameBroadcastList(
        "g", "English", heard.Success<PromotResponseBodyGameBroadcasts>("b"), heard.Fail("b")));
    FramesUntilHeard(1);
    EXPECT_THAT(heard.lines, ElementsAre("b failed:www.Error:HTTP 503 www.Text "));
    EXPECT_EQ(Logged("PromotSystem:"), 0);
}

TEST_F(Connector, LogsAFailingSuccessCallbackWithTheShortAddressOnly) {
    Start(ServerConnector::SendGameStartEvent(
        "b", PromotPlatformType::Android,
        [](std::shared_ptr<PromotResponseBodyBaseMessage>) { throw std::runtime_error("the card is gone"); },
        heard.Fail("s")));
    FramesUntil([&] { return Logged("success callback Error") > 0; });
    EXPECT_TRUE(TakeError("ServerConnector.End Connect. cullUrl:(/statistic/game/start?timestamp="));
    EXPECT_EQ(Logged(appKey), 0);
    EXPECT_THAT(heard.lines, testing::IsEmpty());
}

TEST_F(Connector, FailsARequestWhoseSignTheServerRefuses) {
    ServerSettings::Current().signingSecret = std::string(64, 'a');
    Start(ServerConnector::SendGameStartEvent("b", PromotPlatformType::Android, {}, heard.Fail("s")));
    FramesUntilHeard(1);
    EXPECT_THAT(heard.lines, ElementsAre(R"(s failed: www.Text {"code":"1003","msg":"bad sign"})"));
    EXPECT_EQ(server.BadSigns(), 1);
    EXPECT_EQ(Logged(std::string(64, 'a')), 0);
    TakeError("Fail Request");
}

TEST_F(Connector, HandsAHugeAnswerToTheFailCallbackAndLogsItShort) {
    const std::string huge = R"({"code":"0001","msg":")" + std::string(10'000'000, 'x') + R"("})";
    server.Give("/statistic/game/start", {.body = huge});
    size_t failText = 0;
    Start(ServerConnector::SendGameStartEvent("b", PromotPlatformType::Android, {},
                                              [&](const std::string& text) { failText = text.size(); }));

    size_t longestLine = 0;
    const engine::LogSink previous = engine::ReplaceLogSink(
        [&](engine::LogLevel, std::string_view line) { longestLine = std::max(longestLine, line.size()); });
    FramesUntil([&] { return failText > 0; });
    engine::ReplaceLogSink(previous);

    EXPECT_EQ(failText, std::string(" www.Text ").size() + huge.size());
    EXPECT_GT(longestLine, 0u);
    EXPECT_LT(longestLine, 10'000u);
}

class UntrustedConnector : public Connector {
protected:
    UntrustedConnector() : Connector({.tls = promotion_server::TlsMode::Untrusted}) {}
};

TEST_F(UntrustedConnector, NeverFallsBackToAnUncheckedConnection) {
    Start(ServerConnector::SendGameStartEvent("b", PromotPlatformType::Android, {}, heard.Fail("s")));
    FramesUntilHeard(1);
    EXPECT_THAT(heard.lines, ElementsAre(HasSubstr("s failed:www.Error:")));
    EXPECT_THAT(server.Requests(), testing::IsEmpty());
}

} // namespace
