/*
 * Plays a notice through showing, changing, closing and returning, with a list of broadcasts that
 * the test controls. The notice asks PickBroadcast() for what to show, and the tests move time
 * with Pass() and Frames() and then read the switched-on state of its objects. The waits are
 * checked from both sides, a little before and a little after they end.
 */
#include "promotion/screens/promot_broadcast.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/label.h"
#include "platform/os/desktop_os.h"
#include "support/engine_test.h"

using namespace PromotSystem;
using namespace engine;

namespace {

/// A notice whose ready broadcasts the test sets; the pick takes the one after the previous, as the manager's does.
class ScriptedBroadcast : public PromotBroadcast {
public:
    static inline PerRun<std::vector<PromotResponseBroadcastInfo>> ready;

protected:
    // The previous broadcast is found by its address, not by its id, so the elements of ready must
    // stay where they are while a notice shows one. After the second of two, (1 + 1) % 2 gives 0
    // and the first comes again. With no previous one, or one that is not in the list, the pick
    // starts at the front.
    const PromotResponseBroadcastInfo* PickBroadcast(const PromotResponseBroadcastInfo* previous) override {
        std::vector<PromotResponseBroadcastInfo>& all = *ready;
        if (all.empty())
            return nullptr;
        for (size_t index = 0; index < all.size(); ++index)
            if (&all[index] == previous)
                return &all[(index + 1) % all.size()];
        return &all.front();
    }

    DESCRIBE(ScriptedBroadcast, PromotBroadcast)
};

constexpr std::string_view notice = R"(
components:
  ScriptedBroadcast:
    requireTypes: [TextOnly, TextAndMedia]
    itemRoot: Root
    closeButton: Root/Close
    closeDelayRoot: Root/Countdown
    m_txtCloseDelayLeft: Root/Countdown
    m_textInfo: Root/Text
    textInfoRoot: Root/Text
children:
  - name: Root
    children:
      - {name: Close, components: {Button: {}}}
      - {name: Countdown, components: {Label: {}}}
      - {name: Text, components: {Label: {}}}
)";

class BroadcastTest : public EngineTest {
public:
    BroadcastTest() {
        for (const char* id : {"one", "two"}) {
            PromotResponseBroadcastInfo broadcast;
            broadcast.id = id;
            broadcast.content = fmt::format("News {}", id);
            broadcast.link = "https://example.org/news";
            ScriptedBroadcast::ready->push_back(broadcast);
        }
    }

    ScriptedBroadcast& MakeNotice() { return Make<ScriptedBroadcast>(notice); }
    static bool Shown(const PromotBroadcast& banner) { return banner.itemRoot->IsSwitchedOn(); }
    // A dash stands for no broadcast, so that a comparison with an id fails instead of reading
    // through null.
    static std::string Showing(const PromotBroadcast& banner) {
        return banner.broadcast() ? *banner.broadcast()->id : "-";
    }
    static bool CloseShown(const PromotBroadcast& banner) { return banner.closeButton->Object().IsSwitchedOn(); }
};

TEST_F(BroadcastTest, TheCloseButtonComesAHundredSecondsAfterTheFirstBroadcastShows) {
    // Taken out before the notice is made, so that it finds nothing to show for the first 50 s.
    std::vector<PromotResponseBroadcastInfo> held = std::move(*ScriptedBroadcast::ready);
    PromotBroadcast& banner = MakeNotice();
    Pass(50);
    EXPECT_FALSE(Shown(banner));

    *ScriptedBroadcast::ready = std::move(held);
    Pass(1);
    ASSERT_TRUE(Shown(banner));
    EXPECT_EQ(Showing(banner), "one");
    EXPECT_EQ(banner.m_textInfo->text, "News one");
    EXPECT_FALSE(CloseShown(banner));
    // 1 + 98 = 99 s after the list was filled, one second is left on the label. The next two
    // seconds carry it past 100.
    Pass(98);
    EXPECT_FALSE(CloseShown(banner)) << "the wait for the first broadcast does not count";
    EXPECT_EQ(banner.m_txtCloseDelayLeft->text, "1");
    Pass(2);
    EXPECT_TRUE(CloseShown(banner));
    EXPECT_FALSE(banner.closeDelayRoot->IsSwitchedOn());
}

TEST_F(BroadcastTest, ANoticeLooksAtItsFirstFrameAndPicksTheNextBroadcastEveryMinute) {
    Frames(5); // away from the every-30th-frame look of a waiting notice
    PromotBroadcast& banner = MakeNotice();
    Frames(1);
    EXPECT_TRUE(Shown(banner));
    EXPECT_EQ(Showing(banner), "one");
    Pass(59);
    EXPECT_EQ(Showing(banner), "one");
    Pass(2);
    EXPECT_EQ(Showing(banner), "two");
}

TEST_F(BroadcastTest, AClosedNoticeReturnsLaterWithTheNextBroadcast) {
    PromotBroadcast& banner = MakeNotice();
    Pass(101);
    ASSERT_TRUE(CloseShown(banner));
    // Read just before the click, because the notice has already changed its broadcast on the
    // minute during the 101 s.
    const std::string before = Showing(banner);
    banner.closeButton->onClick.Raise();
    Frames();
    EXPECT_FALSE(Shown(banner));

    // The notice stays away for about 100 s: still hidden after 99, back after 101.
    Pass(99);
    EXPECT_FALSE(Shown(banner));
    Pass(2);
    EXPECT_TRUE(Shown(banner));
    EXPECT_NE(Showing(banner), before);
    EXPECT_FALSE(CloseShown(banner)) << "a later show waits its own delay";
}

TEST_F(BroadcastTest, NoticesOfTheSameKindsShareOnePace) {
    PromotBroadcast& first = MakeNotice();
    PromotBroadcast& second = MakeNotice();
    PromotBroadcast& other = MakeNotice();
    // Changed before time passes, so the first look already uses the other kinds. PickBroadcast()
    // above ignores the kinds, which is why this notice shows a broadcast as well.
    other.requireTypes = {PromotBroadcastType::MediaOnly};
    Pass(1);
    ASSERT_TRUE(Shown(first) && Shown(second));

    first.OnCloseClick();
    Frames();
    EXPECT_FALSE(Shown(first));
    EXPECT_FALSE(Shown(second));
    EXPECT_TRUE(Shown(other)) << "another set of kinds keeps its own pace";
}

TEST_F(BroadcastTest, ATapOpensOnlyWebAndStoreLinks) {
    PromotBroadcast& banner = MakeNotice();
    Pass(1);
    banner.OnClickBroadcast();
    EXPECT_EQ(platform::DesktopOs::Get().openedAddresses.back(), "https://example.org/news");

    const size_t opened = platform::DesktopOs::Get().openedAddresses.size();
    (*ScriptedBroadcast::ready)[0].link = "file:///etc/passwd";
    (*ScriptedBroadcast::ready)[1].link = "file:///etc/passwd";
    // Crosses the minute, so the notice picks again. Both links were changed, so it does not
    // matter which broadcast it has now.
    Pass(61);
    banner.OnClickBroadcast();
    // The refusal has to be reported, and the count below shows that nothing reached the system.
    EXPECT_TRUE(TakeError("is not opened"));
    EXPECT_EQ(platform::DesktopOs::Get().openedAddresses.size(), opened);
}

} // namespace
