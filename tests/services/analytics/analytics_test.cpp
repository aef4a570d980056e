/*
 * Follows analytics events from the calls that name them to the lines of a file, one JSON object
 * per line. The service holds back events from its first moments and queues those sent before it
 * exists, so most tests first start it and let that time pass. Taking the lines also removes the
 * file, so each check sees what was written since the previous one.
 */
#include "engine/tween/tween.h"
#include "platform/analytics/desktop_analytics.h"
#include "services/analytics/analytics_event.h"
#include "services/analytics/analytics_sington.h"
#include "services/services_test.h"

#include <fstream>

using namespace engine;
using namespace testing;
using Send = AnalyticsEvent;

namespace {

class AnalyticsTest : public ServicesTest {
public:
    platform::DesktopAnalytics& sink = platform::DesktopAnalytics::Get();

    // The sink is shared by the whole program, so each test points it at a file in its own folder.
    AnalyticsTest() { sink.file = folder.path / "state/events.jsonl"; }

    // Events are written at once after the first ten seconds; the extra tenth steps safely over
    // that border.
    void StartAndLeaveTheEarlyMoments() {
        AnalyticsSington::Sington();
        Pass(10.1);
    }

    /// The lines written since the last call.
    std::vector<Node> TakeLines() {
        std::vector<Node> entries;
        std::ifstream file(sink.file);
        for (std::string line; std::getline(file, line);)
            entries.push_back(Node::Parse(line, "events"));
        // Without the removal, the next call would return these events again.
        std::filesystem::remove(sink.file);
        return entries;
    }

    std::string TakeEvents() {
        std::vector<std::string> names;
        for (const Node& line : TakeLines())
            names.push_back(line["event"].Text());
        return Join(names, " ");
    }
};

TEST_F(AnalyticsTest, FormsNamesFromWords) {
    // Each lambda captures nothing, so it converts to a plain function pointer. The order matters
    // for "Opened", whose counter rises from 1 to 2. In "odd {1} {0}{" just {0} takes the count
    // and the other braces stay as text. A name that starts with a digit gets "Event_" in front,
    // and an empty one sends nothing.
    const std::pair<void (*)(), std::string> cases[] = {
        {[] { Send::LogEventName("  Hide Unlock Mode panel "); }, "Hide_Unlock_Mode_panel"},
        {[] { Send::LogItemShowEvent("Unlock Mode panel"); }, "Unlock_Mode_panel_Show"},
        {[] { Send::LogItemSuccessEvent(Send::_watchAd, "car2"); }, "Watch_Ad_car2_Success"},
        {[] { Send::LogUnlockItemClickEvent("car3", "", Send::_byWatchAd); }, "Unlock_car3_ByWatch_Ad_Clicked"},
        {[] { Send::LogUnlockGameModeShowMenu("FreeMode", Send::_byCoins); }, "GameModeFreeMode_ByCoins_Show_Menu"},
        {[] { Send::LogEventCount("Opened"); }, "Opened_1"},
        {[] { Send::LogEventCount("Opened"); }, "Opened_2"},
        {[] { Send::LogEventCount("odd {1} {0}{"); }, "odd_{1}_1{"},
        {[] { Send::LogEventCount("GamePause", "popup times {0}"); }, "GamePause_popup_times_1"},
        {[] { Send::LogEventCount("", "popup times {0}"); }, ""},
        {[] { Send::LogEventName("3D View"); }, "Event_3D_View"},
        {[] { Send::LogEventName("  "); }, ""},
    };
    StartAndLeaveTheEarlyMoments();

    for (const auto& [log, name] : cases) {
        log();
        EXPECT_EQ(TakeEvents(), name);
    }
    // Empty parts are skipped, and a space follows each part that remains, the last one included.
    EXPECT_EQ(Send::InfoBuilder({"A", "", "B", ""}), "A B ");
    // The counter is stored under the pattern before the number is filled in, so all its events
    // share one key.
    EXPECT_EQ(StoredSettings::Int("GamePause_popup times {0}"), 1);
    EXPECT_TRUE(TakeError("Start with letter, change from 3D_View to Event_3D_View"));
    EXPECT_TRUE(TakeError("Empty Event Name"));
}

TEST_F(AnalyticsTest, EarlyEventsComeAtElevenSecondsWhateverHappensMeanwhile) {
    AnalyticsSington::Sington();
    Pass(4);
    Send::LogEventName("early");
    // Stopped tweens, a new scene and a frozen clock must not lose or delay the waiting event. The
    // late one is sent at 10.2 seconds and written at once. The early one is still missing at 10.9
    // and has arrived at 11.1.
    StopAllTweens();
    EnterScene("Next");
    Clock::SetTimeScale(0);
    Pass(6.2);
    Send::LogEventName("late");
    Pass(0.7);
    EXPECT_EQ(TakeEvents(), "late");
    Pass(0.2);
    EXPECT_EQ(TakeEvents(), "early");
}

TEST_F(AnalyticsTest, EventsWaitInOrderUntilTheServiceIsReady) {
    Pass(10.1);
    Send::LogEventName("first");
    // The amount does not fit in 32 bits, so it also shows that large numbers arrive whole.
    Send::LogEventHit("second", "cash", 5'000'000'000);
    EXPECT_THAT(TakeLines(), IsEmpty());

    StartAndLeaveTheEarlyMoments();
    const std::vector<Node> written = TakeLines();
    ASSERT_THAT(written, SizeIs(2));
    EXPECT_FALSE(written[0].Find("parameters"));
    EXPECT_EQ(written[1]["parameters"]["cash"].Text(), "5000000000");
    EXPECT_THAT(written[1]["user"].Text(), AllOf(SizeIs(13), MatchesRegex("[a-z]+_[a-z]+_[0-9]{3}")));
}

TEST_F(AnalyticsTest, TheUserIsTheOneThatTheBuildNames) {
    WriteContent("data/product.yaml", R"(
        {name: Kerbside, identifier: org.example.kerbside, androidStoreHost: store.example.org,
         iosStoreHost: apps.example.org, analyticsUserId: van_driver_042, analyticsSignUpMethod: tested})");
    StartAndLeaveTheEarlyMoments();
    Send::LogEventName("seen");

    const std::vector<Node> written = TakeLines();
    ASSERT_THAT(written, SizeIs(1));
    EXPECT_EQ(written[0]["user"].Text(), "van_driver_042");
    EXPECT_EQ(written[0]["signUpMethod"].Text(), "tested");
}

TEST_F(AnalyticsTest, SendsNothingWhenItsDependenciesAreMissing) {
    sink.dependencyStatus = platform::DependencyStatus::Unavailable;
    StartAndLeaveTheEarlyMoments();
    Send::LogEventName("lost");

    EXPECT_TRUE(TakeError("Unavailable"));
    EXPECT_EQ(TakeEvents(), "");
}

TEST_F(AnalyticsTest, AFileThatCannotBeWrittenIsReportedOnce) {
    StartAndLeaveTheEarlyMoments();
    // A plain file now has the name of the folder, so the sink can neither create nor open its
    // file. Two events fail, but one message is enough.
    folder.Write("state", "a file where the folder should be");
    Send::LogEventName("one");
    Send::LogEventName("two");

    EXPECT_EQ(Logged("LogToAnalyticsService Exception: "), 1);
    EXPECT_TRUE(TakeError("cannot be written"));
}

TEST_F(AnalyticsTest, TheFileStaysSmall) {
    sink.sizeLimit = 1000;
    StartAndLeaveTheEarlyMoments();
    for (int count = 0; count < 100; ++count)
        Send::LogEventCount("tick");

    // Looks at each file in the folder, so older events moved to another file would count too. The
    // margin above 1000 leaves room for the line that crosses the limit.
    for (const auto& entry : std::filesystem::directory_iterator(sink.file.parent_path()))
        EXPECT_LT(entry.file_size(), 1200u);
    // Whatever is dropped to save space, the newest event must remain.
    EXPECT_THAT(TakeEvents(), EndsWith("tick_100"));
}

TEST_F(AnalyticsTest, APanelSendsOnlyWhileItExistsAndIsSwitchedOn) {
    const engine::Ref<AnalyticsEvent> panel = &Make<AnalyticsEvent>("components: {AnalyticsEvent: {}}");
    int sent = 0;
    for (const bool on : {false, true}) {
        panel->sendAnalyticsEvnet = on;
        Send::CheckLogEvent(panel.Get(), [&] { ++sent; });
    }
    panel->Object().DestroyNow();
    // The object is gone, so the reference no longer leads to a panel and the action must not run.
    // Of the three calls, just the one with the switch on counts.
    Send::CheckLogEvent(panel, [&] { ++sent; });
    EXPECT_EQ(sent, 1);
}

} // namespace
