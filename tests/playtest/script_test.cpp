/*
 * Runs scripts on a scene with a few buttons and checks what they print, how their failures are
 * worded and that a run can be repeated. Each script gets a fresh playthrough, and its output and
 * failure come back as one text, so an exact match also proves that nothing failed. The buttons
 * and the script's `call` both end in the methods of one component, which the scripts then read
 * back by name.
 */
#include "playtest/script.h"

#include "engine/scene/scene.h"
#include "playtest/playthrough.h"
#include "support/folders.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

namespace {

/// What the scripts of these tests work on.
class Till : public Component {
public:
    std::vector<int> takings;
    std::string note;

    void Take(int amount) { takings.push_back(amount); }
    // The place of the new object depends on a random number, so the printed state differs when
    // the seed does.
    void Gamble() { SceneObject::Create("Die").Pose().SetPosition(Vec3(Chance().Float())); }
    void Jam() { LogError("the drawer is jammed"); }
    static int Hour() { return Clock::Now().hour; }

    // The scripts name these members, as in `Till.takings.0` or `call Till.Take 7`.
    DESCRIBE(Till, Component, takings, note, Take, Gamble, Jam, Hour)
};

// Each button hands over its own number, so the takings tell which one was pressed. The hidden one
// has scale 0 and must be neither listed nor pressed. The second sits in the bottom left corner,
// where `tap 20 20` meets it, and also answers to the space key. The first is met in the middle of
// the screen, at 200 150 when that is 400x300.
constexpr std::string_view shop = R"(
- name: Screen
  from: UI/Canvas
  components: {Till: {note: "two\nlines"}}
  children:
    - {name: Hidden, from: UI/Button, scale: 0, set: {Label.text: Zero, Button.onClick: {call: ../Till.Take, with: 0}}}
    - {name: First, from: UI/Button, set: {Label.text: One, Button.onClick: {call: ../Till.Take, with: 1}}}
    - name: Second
      from: UI/Button
      rect: {anchor: bottom-left}
      components: {KeyPress: {keys: [Space]}}
      set: {Label.text: Two coins, Button.onClick: {call: ../Till.Take, with: 2}}
)";

class ScriptTest : public Test {
public:
    TemporaryFolder folder;

    /// What the script printed, and then why it failed, if it did.
    std::string Play(const std::string& script, uint64_t seed = 1) {
        folder.Write("scenes/Counter.yaml", shop);
        // No data folder is given, and the cases rely on a new one each time: one puts `b/z`, and
        // the next lists `b` without it.
        playtest::Playthrough play({.extraContent = {folder.path}, .seed = seed, .strict = true});
        std::istringstream lines("start Counter\n" + script);
        std::string failure;

        internal::CaptureStdout();
        try {
            play.Open();
            playtest::RunScript(play, lines, folder.path / "script");
            play.Finish();
        } catch (const std::exception& problem) {
            failure = problem.what();
        }
        return internal::GetCapturedStdout() + failure;
    }
};

TEST_F(ScriptTest, CommandsActAndValuesPrint) {
    // In the clock case, 1.9 seconds after 08:59:58 it is still hour 8, and the last 0.1 brings
    // 9:00:00. Errors are counted even when they are expected or excused, so two jams print 2. An
    // empty folder prints an empty line, while a missing one prints `absent`.
    const std::pair<std::string, std::string> cases[] = {
        {"press Till.Take\nprint Till.takings.0", "1"},
        {"press Till.Take \"Two coins\"\npress Till.Take Second # by name\nprint Till.takings.1", "2"},
        {"tap 20 20\nkey space\ndrag 20 20 30 30 0.1\nprint Till.takings.count", "3"},
        {"resize 400x300\ntap 200 150\nprint Till.takings.0", "1"},
        {"call Till.Take 7\nprint Till.takings.0", "7"},
        {"print Till.note", "two\\nlines"},
        {"print SplashScreen.hasFinishLogo", "none"},
        {"print texts", "One | Two coins"},
        {"print controls", "Till.Take | Till.Take"},
        {"print setting cash", "absent"},
        {"set-float \"a b\" 0.50\nrestart Counter\nprint setting \"a b\"", "0.5"},
        {"set-text a \"\\\"#\\\\\"\nprint setting a", "\"#\\"},
        {"clock 2027-01-01T08:59:58\nwait 1.9\nexpect Till.Hour == 8\nwait 0.1\nprint Till.Hour", "9"},
        {"set-int n 10\nexpect setting n > 9\nexpect setting n == 10.0\nexpect Till.note has \"o\\nl\"\nprint scene",
         "Counter"},
        {"call Till.Jam\nexpect-error jammed\nprint errors", "1"},
        {"call Till.Jam\nexcuse-error jammed\ncall Till.Jam\nprint errors", "2"},
        {"print files shots", "absent"},
        {"put-file shots dir\nprint files shots", ""},
        {"put-file b/x.png png\nput-file b/a/y.jpg jpg\nput-file b/z junk\nprint tree b", "a/y.jpg | x.png | z"},
        {"put-file b/x.png png\nput-file b/a dir\nprint files b", "a | x.png"},
        {"put-file x.png png\nput-file y.jpg jpg\nexpect picture y.jpg == \"jpeg 64x64\"\nprint picture x.png",
         "png 64x64"},
        {"put-file x.jpg junk\nexpect picture x.jpg == other\nprint picture y.jpg", "absent"},
        {"put-file x.mp4 mp4\nremove-file x.mp4\nput-file d dir\nremove-file d\nexpect files d == absent\nprint "
         "picture x.mp4",
         "absent"},
        {"cache-file 4_9.mp4 mp4 30\ncache-file sub/0_1.png png\nexpect cache.count == 2\nprint cache",
         "4_9.mp4 | sub/0_1.png"},
    };
    for (const auto& [script, printed] : cases)
        EXPECT_EQ(Play(script), printed + "\n") << script;
}

TEST_F(ScriptTest, AFailureNamesItsLineAndWhatWasFound) {
    // A file that includes itself, for the case that must be refused instead of going round for
    // ever.
    folder.Write("loop", "include loop");
    const std::pair<std::string, std::string> cases[] = {
        {"wiat 1", "nearest is \"wait\""},
        {"wait soon", "found \"soon\" (write: wait SECONDS)"},
        {"wait -1", "a number of seconds"},
        {"tap 1", "ends too soon"},
        {"press Till.Take Two coins", "\"coins\" is a word too many"},
        {"print \"scene", "quote is not closed"},
        {"press Til.Take", "nearest is \"Till\""},
        {"press Till.Take Zero", "Till.Take \"One\" | Till.Take \"Two coins\""},
        {"print Till.noet", "note"},
        {"expect scene == Cover", "wanted == \"Cover\", found \"Counter\""},
        {"expect setting cash < 5", "found \"absent\""},
        {"expect scene = Counter", "unknown comparison"},
        {"wait-until errors > 0 2", "found \"0\" after 2 s"},
        {"wait-scene Spalsh_QTZ 1", "found \"Counter\""},
        {"key Upp", "unknown key"},
        {"start", "already started"},
        {"call Till.Take", "takes an argument"},
        {"include loop", "include itself"},
        {"random-play 200", "no way back to the title from \"Counter\""},
        {"put-file ../x.png png", "lies outside"},
        {"put-file x.png gif", "unknown kind \"gif\""},
        {"remove-file nothing.png", "cannot be removed"},
        {"print files /etc", "lies outside"},
    };
    // The print that follows must not be reached: its output would come before the message, and
    // the text would no longer start with the script's path.
    for (const auto& [line, complaint] : cases)
        EXPECT_THAT(Play(line + "\nprint time-scale"),
                    AllOf(StartsWith(folder.path / "script, line 2: "), HasSubstr(line), HasSubstr(complaint)));

    EXPECT_THAT(Play("call Till.Jam"), HasSubstr("does not expect; the first: the drawer is jammed"));
    // An excuse covers only errors that contain its text, and `stuck` is not in this one.
    EXPECT_THAT(Play("excuse-error stuck\ncall Till.Jam"),
                HasSubstr("does not expect; the first: the drawer is jammed"));
    EXPECT_THAT(Play("set-int UserData_money -1\nrandom-play 1"),
                HasSubstr("line 3: random-play 1\n    the cash is -1"));
}

TEST_F(ScriptTest, TheStateFollowsTheSeedAndNotThePictures) {
    const std::string gamble = "call Till.Gamble\nwait 1\nprint state";
    const std::filesystem::path picture = folder.path / "picture.png";

    // Both runs have the same seed and differ only in the screenshot, which must therefore leave
    // the game's state alone.
    EXPECT_EQ(Play(gamble), Play("screenshot " + picture.string() + "\n" + gamble));
    EXPECT_NE(Play(gamble), Play(gamble, 2));
    // Shows that a picture was really taken in the comparison above.
    EXPECT_TRUE(std::filesystem::exists(picture));
}

} // namespace
