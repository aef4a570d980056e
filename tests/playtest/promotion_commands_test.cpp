/*
 * Runs short scripts on small scenes in a temporary folder and compares what they print, or why
 * they fail, with what is expected. Components in those scenes note what reaches them in static
 * members, which can still be read when the playthrough is gone. These notes pile up from run to
 * run, so a test clears the ones it reads before it plays. The data folder lasts as long as the
 * test, so a later script finds the files of an earlier one.
 */
#include "playtest/script.h"

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "platform/analytics/desktop_analytics.h"
#include "platform/os/desktop_os.h"
#include "playtest/playthrough.h"
#include "support/folders.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

/// Notes where the pointer was pressed, moved and let go, and the frames that it was held still.
class Pad : public engine::Component {
public:
    static inline std::vector<engine::PointerAction> actions;
    static inline int stillFrames = 0;
    static inline std::vector<bool> focus;

private:
    void OnFocus(bool hasFocus) override { focus.push_back(hasFocus); }
    void OnFrame() override {
        const auto now = engine::Input::PointerActions();
        actions.insert(actions.end(), now.begin(), now.end());
        // A frame counts as still when it brings no action and the last one noted was not a
        // release. Frames before the first action do not count.
        stillFrames += now.empty() && !actions.empty() && actions.back().kind != engine::PointerAction::Kind::Release;
    }

    DESCRIBE(Pad, Component)
};

/// Reports two analytics events as soon as it runs.
class Reporter : public engine::Component {
    void OnEnable() override {
        platform::DesktopAnalytics& analytics = platform::DesktopAnalytics::Get();
        analytics.EnableCollection();
        // One event has a parameter and the other has none, so that both printed forms are seen:
        // `shown(times=2)` and `tapped`.
        analytics.Record("shown", platform::AnalyticsSink::Parameter{"times", 2});
        analytics.Record("tapped", std::nullopt);
    }

    DESCRIBE(Reporter, Component)
};

class PromotionCommandsTest : public Test {
public:
    TemporaryFolder folder;
    // Built from `folder`, so it must be declared after it.
    std::filesystem::path data = folder.path / "data";

    /// What the script printed, and then why it failed, if it did. `check` looks at the game before it quits.
    std::string Play(const std::string& script, const std::function<void()>& check = {}) {
        folder.Write("scenes/Quiet.yaml", "[]");
        folder.Write("scenes/Reporting.yaml", "- {name: Reporter, components: {Reporter: {}}}");
        // The pad covers x from 100 to 500 and y from 50 to 250 in canvas pixels, measured from
        // the bottom left. The positions expected of `drag-over` are worked out from these
        // numbers.
        folder.Write("scenes/Padded.yaml", "- name: Screen\n  from: UI/Canvas\n  children:\n"
                                           "    - {name: Pad, rect: {anchor: bottom-left, position: [100, 50], "
                                           "size: [400, 200], pivot: [0, 0]}, components: {Pad: {}}}\n");
        playtest::Playthrough play({.data = data, .extraContent = {folder.path}, .strict = true});
        std::istringstream lines(script);
        std::string failure;

        // GoogleTest allows one capture of the output at a time, so it must be ended below even
        // when the script fails. That is why exceptions are caught here and turned into text.
        internal::CaptureStdout();
        try {
            play.Open();
            // The lines come from the stream; the path serves as the script's name, and no file is
            // written there.
            playtest::RunScript(play, lines, folder.path / "script");
            if (check)
                check();
            // Inside the try, so that a failure thrown here joins the returned text too.
            play.Finish();
        } catch (const std::exception& problem) {
            failure = problem.what();
        }
        return internal::GetCapturedStdout() + failure;
    }
};

TEST_F(PromotionCommandsTest, RefuseWhatTheyCannotDo) {
    const std::pair<std::string, std::string> cases[] = {
        {"server nowhere", "nowhere is no catalogue folder"},
        {"start Quiet\nserver silent", "server is for before start"},
        {"start Quiet\nlocale German", "locale is for before start"},
        {"server-file ../a.png png", "../a.png is no media name"},
        {"server-file a.png gif", "unknown media kind \"gif\""},
        {"server-answer game/broadcast close", "a path begins with /"},
        {"server-answer /game/broadcast status 42", "42 is no HTTP status"},
        {"server-tls sideways", "unknown certificate \"sideways\""},
        {"cache-file ../../escape.png png", "lies outside"},
        {"cache-file /etc/escape.png png", "lies outside"},
        {"focus maybe", "unknown focus \"maybe\""},
        {"print server.count game", "a path begins with /"},
    };
    for (const auto& [script, message] : cases)
        EXPECT_THAT(Play(script), HasSubstr(message)) << script;
    // From `data/cache`, the two steps up in `../../escape.png` lead to the test's own folder, so
    // a file that got out would lie here.
    EXPECT_FALSE(std::filesystem::exists(folder.path / "escape.png"));
}

TEST_F(PromotionCommandsTest, CacheFilesAreListedAndTracedToTheMediaThatServesTheirBytes) {
    folder.Write("shop/media/logo.png", "logo bytes");
    // The last word of `cache-file` decides the bytes, whatever the name says: `b.png` is filled
    // as a jpg. It therefore matches no media of the server and its source is `none`, while
    // `a.png` has the same bytes on both sides.
    const std::string script = "server shop\n"
                               "server-file a.png png\n"
                               "cache-file a.png png 5\n"
                               "cache-file sub/d.png png\n"
                               "cache-file b.png jpg\n"
                               "cache-file 0_logo.png junk\n"
                               "print cache\nprint cache.count\n"
                               "print cache.source a.png\nprint cache.source b.png\nprint cache.source none.png\n";
    EXPECT_EQ(Play(script), "0_logo.png | a.png | b.png | sub/d.png\n4\na.png\nnone\nnone\n");

    // The 5 after `cache-file a.png png` is an age in hours, set as the file's time of last
    // change. The tolerance of 0.1 leaves six minutes for the test itself.
    const auto age = std::filesystem::file_time_type::clock::now() - last_write_time(data / "cache/a.png");
    using Hours = std::chrono::duration<double, std::ratio<3600>>;
    EXPECT_NEAR(Hours(age).count(), 5, 0.1);
    // The cached file is still there from the run above. With its bytes copied into the shop under
    // another name, the source must be found by content, so the answer is `copy.png`.
    std::filesystem::copy_file(data / "cache/0_logo.png", folder.path / "shop/media/copy.png");
    EXPECT_EQ(Play("server shop\nprint cache.source 0_logo.png\n"), "copy.png\n");
    // What a script gave the server before it chose another carries over.
    EXPECT_EQ(Play("server-file c.png png\nserver empty\ncache-file c.png png\nprint cache.source c.png\n"), "c.png\n");
}

TEST_F(PromotionCommandsTest, DragOverMovesAFingerInSharesOfTheRectangleAndHoldsItStill) {
    Pad::actions.clear();
    Pad::stillFrames = 0;
    // The numbers are the start (0.25, 0.5), the way to go (0.5, -0.25), half a second of moving
    // and one second of holding still.
    EXPECT_EQ(Play("start Padded\ndrag-over Pad 0.25 0.5 0.5 -0.25 0.5 1\n"), "");
    using enum engine::PointerAction::Kind;
    ASSERT_GE(Pad::actions.size(), 3u);
    EXPECT_EQ(Pad::actions.front().kind, Press);
    // The canvas scales its pixels to the screen, alike in both directions.
    const float scale = Pad::actions.front().position.x / 200;
    EXPECT_GT(scale, 0);
    // A quarter of the width is 100 + 0.25 * 400 = 200, and half of the height is 50 + 0.5 * 200 =
    // 150. The scale was taken from x alone, so y puts it to the test.
    EXPECT_EQ(Pad::actions.front().position, engine::Vec2(200, 150) * scale);
    EXPECT_EQ(Pad::actions.back().kind, Release);
    // The way adds 0.5 * 400 = 200 to x and takes 0.25 * 200 = 50 from y, which gives (400, 100).
    EXPECT_EQ(Pad::actions.back().position, engine::Vec2(400, 100) * scale);
    EXPECT_EQ(Pad::actions.size(), 32u) << "a press, 30 moves over half a second and a release";
    // One second of holding at the same 60 frames a second as the moves.
    EXPECT_EQ(Pad::stillFrames, 60);

    EXPECT_THAT(Play("start Quiet\ndrag-over Pad 0 0 1 1 1\n"), HasSubstr("no Pad runs now"));
    EXPECT_THAT(Play("hand-over\n"), HasSubstr("hand-over is for a run with --window"));
}

TEST_F(PromotionCommandsTest, FocusAndWheelReachTheComponents) {
    Pad::actions.clear();
    Pad::focus.clear();
    EXPECT_EQ(Play("start Padded\nfocus off\nexpect frames == 2\nfocus on\nwheel 10 20 -2\n"), "");
    EXPECT_THAT(Pad::focus, ElementsAre(false, true));
    // Both notches come in a single action, at the position just as the script gave it.
    ASSERT_EQ(Pad::actions.size(), 1u);
    EXPECT_EQ(Pad::actions[0].kind, engine::PointerAction::Kind::Wheel);
    EXPECT_EQ(Pad::actions[0].position, engine::Vec2(10, 20));
    EXPECT_EQ(Pad::actions[0].notches, -2);
}

TEST_F(PromotionCommandsTest, AnalyticsAreTheEventsOfThisProcessOnly) {
    // Left in the data folder as if by an earlier process; it must not show up in what the script
    // prints.
    folder.Write("data/analytics.jsonl", R"({"event":"earlier"})"
                                         "\n");
    // A restart of the scene reports both events again and does not clear the first two.
    EXPECT_EQ(Play("start Reporting\nprint analytics\nrestart Reporting\nprint analytics\n"),
              "shown(times=2) | tapped\nshown(times=2) | tapped | shown(times=2) | tapped\n");
}

TEST_F(PromotionCommandsTest, FixTheDesktopsAnswersForEveryGameOfTheProcess) {
    std::string language, zone;
    // Each starts as the opposite of what is expected, so the test also fails if the script breaks
    // off before the check has run.
    bool hasFerry = false, hasTram = true;
    // The tram is installed and then removed, so the later command must win. The restart shows
    // that the answers outlast the first game.
    Play("locale German DE\ninstalled org.example.ferry\ninstalled org.example.tram\nuninstalled org.example.tram\n"
         "start Quiet\nrestart Quiet\n",
         [&] {
             const auto& desktop = platform::DesktopOs::Get();
             language = desktop.Language();
             zone = desktop.LocationZone();
             hasFerry = desktop.HasLaunchEntry("org.example.ferry");
             hasTram = desktop.HasLaunchEntry("org.example.tram");
         });
    EXPECT_EQ(language, "German");
    EXPECT_EQ(zone, "DE");
    EXPECT_TRUE(hasFerry);
    EXPECT_FALSE(hasTram);
}

} // namespace
