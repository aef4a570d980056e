/*
 * Plays the game with random acts for a span of simulated time, and fails when the cash drops
 * below zero or the title cannot be reached. `PlayAtRandom` lets `Child` act, checks the cash and
 * has `Coverage` note what is on show, with a regular search for the title in between. The acts
 * draw on one generator seeded from the `Playthrough`, so one more or one fewer draw changes
 * everything that follows it. The summary is printed only when the run gets to its end.
 */
#include "playtest/random_play.h"

#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/scene/running/hooks.h"
#include "engine/storage/stored_settings.h"
#include "foundation/data/mode_info.h"
#include "platform/window/window.h"
#include "playtest/arguments.h"
#include "playtest/commands.h"
#include "playtest/controls.h"
#include "playtest/playthrough.h"
#include "playtest/screens_seen.h"
#include "playtest/values.h"

#include <random>
#include <set>

namespace playtest {
namespace {

using namespace engine;

constexpr std::string_view title = "Cover";
constexpr std::string_view cashKey = "UserData_money";
constexpr double wayBackEvery = 180;                // seconds
constexpr double wayBackPatience = 60;              // seconds
constexpr double longestHold = 6;                   // seconds
constexpr double longestWait = 4;                   // seconds
constexpr int64_t longestClockJump = 3 * 24 * 3600; // seconds, either way

constexpr std::string_view keys[] = {"Up", "Down", "Left", "Right", "Return", "Escape", "Space", "P",
                                     "A",  "D",    "W",    "S",     "C",      "Tab",    "F12"};
constexpr std::string_view wayBackWords[] = {"Back", "Menu", "Home", "Close", "Cover", "Title", "Exit", "No"};

/// The careless child's hands and the chance it acts on.
class Child {
public:
    explicit Child(Playthrough& play) : play(play), chance(play.Seed()) {}

    /// One of its acts, each with a share of the rolls out of 100.
    void Act() {
        // The limits are running totals, so an act's share is the distance from the limit before:
        // keys have 63 - 48 = 15 in 100. A changed share shifts the limits after it. A picture
        // plays no frame, so it takes no simulated time.
        const double roll = Uniform(0, 100);
        if (roll < 40)
            TapControl();
        else if (roll < 48)
            play.Tap(AnyPoint());
        else if (roll < 63)
            UseKey();
        else if (roll < 71)
            Drag();
        else if (roll < 75)
            Resize();
        else if (roll < 80)
            LoseFocus();
        else if (roll < 85)
            JumpClock();
        else if (roll < 99)
            play.Pass(Uniform(0.05, longestWait));
        else
            play.Current().Picture();
    }

    /// Escape and the buttons that sound like a way back, until the title shows.
    bool FindTheTitle() {
        const auto atTitle = [] { return Scenes::ActiveName() == title; };
        // `waited` counts rounds of up to one second each, not exact time, because key presses and
        // restarts add frames of their own.
        for (double waited = 0; waited < wayBackPatience && !atTitle(); waited += 1) {
            // "Exit" is among the words tried below, so the search itself may make the game quit;
            // it is then started again and the search goes on.
            if (play.Current().WantsToQuit())
                StartAgain();
            else if (!PressWayBack())
                play.TapKey(platform::Window::KeyNamed("Escape"));
            play.PassUntil(atTitle, 1);
        }
        return atTitle();
    }

    /// After a quit that a click asked for.
    void StartAgain() {
        // The new game gets the same options, and so the same data folder, as the one that quit.
        play.Open();
        play.Start("");
    }

private:
    double Uniform(double low, double high) { return std::uniform_real_distribution(low, high)(chance); }
    // The count must not be 0, as `count - 1` would wrap round to a huge number; callers with a
    // list check that it is not empty.
    size_t Index(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(chance); }

    Vec2 AnyPoint() {
        const Pixels size = play.ScreenSize();
        // Braces fix the order of the two draws, x before y. In a plain function call the compiler
        // could choose, and one seed could give different runs.
        return {Uniform(0, size.x), Uniform(0, size.y)};
    }

    void TapControl() {
        const std::vector<Vec2> points = ControlPoints();
        play.Tap(points.empty() ? AnyPoint() : points[Index(points.size())]);
    }

    void UseKey() {
        const std::string key = platform::Window::KeyNamed(std::string(keys[Index(std::size(keys))]));
        Input::PressKey(key);
        // Half the time this passes no frame, and the key is down just for the frame after it.
        // Otherwise it is held for up to six seconds more.
        play.Pass(Uniform(0, 1) < 0.5 ? 0 : Uniform(0.1, longestHold));
        play.Frame();
        Input::ReleaseKey(key);
        play.Frame();
    }

    /// From a control half the time, as a pager or a scroll view is dragged.
    void Drag() {
        const std::vector<Vec2> points = ControlPoints();
        // The test for an empty list comes first, so `Index` is not called with 0.
        const Vec2 from = points.empty() || Uniform(0, 1) < 0.5 ? AnyPoint() : points[Index(points.size())];
        const Vec2 to = AnyPoint();
        // `Index(60)` gives 0 to 59, so a drag takes 1 to 60 steps.
        play.Drag(from, to, 1 + static_cast<int>(Index(60)));
    }

    void Resize() {
        constexpr Pixels smallest{320, 240}, largest{2560, 1440};
        play.Resize(
            {static_cast<int>(Uniform(smallest.x, largest.x)), static_cast<int>(Uniform(smallest.y, largest.y))});
    }

    /// Another window takes the focus, or the game is minimised, for a while.
    void LoseFocus() {
        // Drawn once and kept, so that a pause is matched by its resume. The way back mirrors the
        // way out: the pause ends before the focus returns.
        const bool minimised = Uniform(0, 1) < 0.5;
        Input::ReleaseAll();
        Hooks::Focus(false);
        if (minimised)
            Hooks::AppPause(true);
        play.Pass(Uniform(0.1, longestWait));
        if (minimised)
            Hooks::AppPause(false);
        Hooks::Focus(true);
        play.Frame();
    }

    void JumpClock() {
        const auto jump = static_cast<int64_t>(Uniform(-longestClockJump, longestClockJump));
        // The jump counts from the present simulated time, so several jumps add up.
        play.SetClock(play.WallClock() + jump);
        play.Frame();
    }

    bool PressWayBack() {
        for (const std::string& control : ListControls(false))
            for (const std::string_view word : wayBackWords)
                if (Contains(control.substr(control.find('.')), word))
                    if (const std::optional<Vec2> point = FindControl(MemberName(control))) {
                        play.Tap(*point);
                        return true;
                    }
        return false;
    }

    Playthrough& play;
    // The standard distributions may give other numbers in another standard library, so a seed
    // repeats a run only where the library is the same.
    std::mt19937_64 chance;
};

/// The scenes, levels and screens that the play has seen.
class Coverage {
public:
    void Note(Playthrough& play) {
        scenes.insert(Scenes::ActiveName());
        screens.Note();
        if (Scenes::ActiveName() != "ingame")
            return;
        // The free ride is noted by itself and its level number is not read. In other modes, a
        // value that is no whole number is skipped.
        if (StoredSettings::Int(ModeInfo::IsFreeModePrefsKey, 0) == 1)
            freeRide = true;
        else if (const std::optional<int> level = ParseInt(Read(play, "Main.userData.nowlevel")))
            levels.insert(*level);
    }

    // Reads like "scenes Cover, ingame; levels 1, 2, free ride; screens ...", each scene and level
    // once and in sorted order.
    std::string Summary() const {
        std::vector<std::string> levelNames;
        for (const int level : levels)
            levelNames.push_back(ToText(level));
        if (freeRide)
            levelNames.emplace_back("free ride");
        return fmt::format("scenes {}; levels {}; screens {}", Join({scenes.begin(), scenes.end()}, ", "),
                           Join(levelNames, ", "), screens.Summary());
    }

private:
    static std::string Read(Playthrough& play, const std::string& value) {
        // A named object is needed because `TakeValue` takes its words by reference. The function
        // it returns is called at once, while they still exist.
        Arguments words = Arguments::OneWord(value);
        return TakeValue(play, words)();
    }

    std::set<std::string> scenes;
    ScreensSeen screens;
    std::set<int> levels;
    bool freeRide = false;
};

void CheckCash() {
    // A game that has not stored any cash yet reads as 0 and passes.
    if (const int cash = StoredSettings::Int(cashKey, 0); cash < 0)
        Fail("the cash is {} in \"{}\"", cash, Scenes::ActiveName());
}

} // namespace

void PlayAtRandom(Playthrough& play, double seconds) {
    Child child(play);
    Coverage coverage;
    const double end = play.Time() + seconds;
    // The time is checked between acts, so the last one may run past the end. A run shorter than
    // `wayBackEvery` may end without a search for the title.
    for (double nextWayBack = play.Time() + wayBackEvery; play.Time() < end;) {
        // A game that wants to quit ignores frames, so it is started again before the next act.
        if (play.Current().WantsToQuit())
            child.StartAgain();
        child.Act();
        // Checked after each act, so that a failure shows up close to the act that caused it.
        CheckCash();
        coverage.Note(play);
        if (play.Time() >= nextWayBack) {
            if (!child.FindTheTitle())
                Fail("no way back to the title from \"{}\"; the controls: {}", Scenes::ActiveName(),
                     Join(ListControls(true), " | "));
            // Counted from the time the title was found: if the search due at 180 s ends at 200 s,
            // the next is due at 380 s.
            nextWayBack = play.Time() + wayBackEvery;
        }
    }
    PrintResult(coverage.Summary());
}

} // namespace playtest
