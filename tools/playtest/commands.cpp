/*
 * Ties the words of a script line to functions that act on a playthrough. RunCommand looks the
 * name up in one table, hands the rest of the line to the function found there, and turns
 * malformed arguments into a failure that shows how to write the command. The functions read their
 * words from left to right, so the order of their statements is the order of the words in the
 * script. Those that wait let frames pass until a condition holds or their patience runs out,
 * while the checks look once at the game as it stands.
 */
#include "playtest/commands.h"

#include "engine/input/input.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/ui.h"
#include "platform/window/window.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/controls.h"
#include "playtest/file_commands.h"
#include "playtest/panel_commands.h"
#include "playtest/playthrough.h"
#include "playtest/promotion_commands.h"
#include "playtest/random_play.h"
#include "playtest/values.h"

#include <iostream>

// Every command takes all its words, and checks that none is left, before it does anything.
namespace playtest {
namespace {

using namespace engine;

constexpr double usualPatience = 30; // seconds

/// The last argument of a line.
template <class T>
T Last(T value, const Arguments& arguments) {
    // The value was taken from the line while the arguments of this call were evaluated, so End
    // sees only the words that come after it.
    arguments.End();
    return value;
}

// Does not end the line, because `wait-scene` may still have a number of seconds after the name.
// Callers for which the scene is the last word wrap the call in Last.
std::string TakeScene(Arguments& arguments) {
    const std::string scene = arguments.Word();
    if (!Scenes::Exists(scene))
        FailUnknown("scene", scene, Resources::List({"scenes", ".yaml"}));
    return scene;
}

// Ends the line itself, so a key can only be the last word of a command and the callers need no
// Last.
std::string TakeKey(Arguments& arguments) {
    const std::string word = Last(arguments.Word(), arguments);
    const std::string key = platform::Window::KeyNamed(word);
    if (key.empty())
        Fail("unknown key \"{}\"; keys have names such as Up, Return, Space, Escape and A", word);
    return key;
}

// One function for all stored settings: the table picks the setter and the matching reader of the
// value as template arguments, so `set-int` reads with Int what it stores with SetInt.
template <auto store, auto take>
void Set(Playthrough&, Arguments& arguments) {
    // Taken in a statement of its own, since C++ leaves open in which order the arguments of a
    // call are evaluated, and the key must be read before the value.
    const std::string key = arguments.Word();
    store(key, Last((arguments.*take)(), arguments));
    StoredSettings::Commit();
}

// Each choice stands for the complete set of kinds that is handed to the playthrough. `rewarded`
// holds only the plain rewarded kind; rewarded interstitials come in with `all`.
void Ads(Playthrough& play, Arguments& arguments) {
    using enum platform::AdKind;
    const std::map<std::string, std::set<platform::AdKind>> choices = {
        {"none", {}}, {"rewarded", {Rewarded}}, {"all", {Rewarded, RewardedInterstitial, Interstitial, Banner}}};

    const std::string choice = Last(arguments.Word(), arguments);
    if (!choices.contains(choice))
        FailUnknown("choice", choice, KeysOf(choices));
    play.SetAdFills(choices.at(choice));
}

// The scene is optional, so its name is looked up only when a word is left; otherwise it would be
// reported as unknown.
std::string TakeStartScene(Arguments& arguments) {
    return Last(arguments.HasMore() ? TakeScene(arguments) : "", arguments);
}

void Start(Playthrough& play, Arguments& arguments) {
    play.Start(TakeStartScene(arguments));
}

void Restart(Playthrough& play, Arguments& arguments) {
    // Read before the game is opened anew, so that a misspelt scene fails while the running game
    // is still untouched.
    const std::string scene = TakeStartScene(arguments);
    play.Open();
    play.Start(scene);
}

void Kill(Playthrough& play, Arguments& arguments) {
    arguments.End();
    play.Kill();
}

void SetClock(Playthrough& play, Arguments& arguments) {
    play.SetClock(Last(arguments.Moment(), arguments));
}

void Resize(Playthrough& play, Arguments& arguments) {
    play.Resize(Last(arguments.Size(), arguments));
}

void Wait(Playthrough& play, Arguments& arguments) {
    play.Pass(Last(arguments.Seconds(), arguments));
}

// Looks the class up by name at run time. When no class has that name there is nothing to search
// for, and the answer is false.
bool IsFading() {
    const ClassInfo* fader = ClassInfo::Named("ChangeScene");
    return fader && SearchScene(Among::Active, [=](SceneObject& object) { return object.Get(*fader) != nullptr; });
}

void WaitScene(Playthrough& play, Arguments& arguments) {
    const std::string scene = TakeScene(arguments);
    const double patience = Last(arguments.Seconds(usualPatience), arguments);
    // The name alone is not enough: a scene can be the active one while the fader is still in it,
    // and a command that follows would then act too early. Without a number in the line this goes
    // on for up to 30 s.
    if (!play.PassUntil([&] { return Scenes::ActiveName() == scene && !IsFading(); }, patience))
        Fail("wanted the scene \"{}\" within {} s, found \"{}\"{}", scene, patience, Scenes::ActiveName(),
             IsFading() ? " under the fader" : "");
}

void WaitUntil(Playthrough& play, Arguments& arguments) {
    // The condition takes its own words from the line in its constructor, so it must be built
    // before the patience is read.
    const Condition condition(play, arguments);
    const double patience = Last(arguments.Seconds(usualPatience), arguments);
    if (!play.PassUntil([&] { return condition.Holds(); }, patience))
        Fail("{} after {} s", condition.Complaint(), patience);
}

void Press(Playthrough& play, Arguments& arguments) {
    const MemberName operation(arguments.Word());
    // The text is optional and narrows the search to controls that show it or are named so.
    const std::optional<Vec2> point = FindControl(operation, Last(arguments.OptionalWord(), arguments));
    if (!point) {
        // Collected only on failure, with labels, so that the message tells the script's writer
        // what could have been pressed instead.
        const std::vector<std::string> others = ListControls(true);
        Fail("no such control can be clicked in \"{}\"; those that can: {}", Scenes::ActiveName(),
             others.empty() ? "none" : Join(others, " | "));
    }
    play.Tap(*point);
}

void Tap(Playthrough& play, Arguments& arguments) {
    play.Tap(Last(arguments.Point(), arguments));
}

void Drag(Playthrough& play, Arguments& arguments) {
    const Vec2 from = arguments.Point();
    const Vec2 to = arguments.Point();
    // The drag moves once a frame, so the time becomes a number of frames. With a frame time of
    // 0.02 s, 0.5 s gives 25 steps; 0 s would give none and is raised to 1.
    const int steps = std::max(1, RoundToInt(Last(arguments.Seconds(), arguments) / play.FrameTime()));
    play.Drag(from, to, steps);
}

// Moves the mouse pointer without pressing it, then runs a frame in which the game can notice.
void Hover(Playthrough& play, Arguments& arguments) {
    Input::MovePointer(Input::mouse, Last(arguments.Point(), arguments));
    play.Frame();
}

void Key(Playthrough& play, Arguments& arguments) {
    play.TapKey(TakeKey(arguments));
}

// Runs no frame, so several keys can be put down before the game sees any of them. The key is let
// go by a separate `release`.
void Hold(Playthrough&, Arguments& arguments) {
    Input::PressKey(TakeKey(arguments));
}

void Release(Playthrough&, Arguments& arguments) {
    Input::ReleaseKey(TakeKey(arguments));
}

// Calls the operation directly and does not look for a control as Press does, so nothing on the
// screen has to lead to it.
void CallOperation(Playthrough& play, Arguments& arguments) {
    const MemberName operation(arguments.Word());
    Call(operation, Last(arguments.OptionalWord(), arguments));
    play.Frame();
}

void Drive(Playthrough& play, Arguments& arguments) {
    // Stands in for the time when the line gives none.
    constexpr double longestDrive = 900; // seconds
    PrintResult(autopilot::Drive(play, Last(arguments.Seconds(longestDrive), arguments)));
}

void RandomPlay(Playthrough& play, Arguments& arguments) {
    PlayAtRandom(play, Last(arguments.Seconds(), arguments));
}

void Print(Playthrough& play, Arguments& arguments) {
    // TakeValue yields a function. Last first checks that the line has ended, and only the empty
    // parentheses at the end compute the value.
    PrintResult(Last(TakeValue(play, arguments), arguments)());
}

// Tests the condition once and lets no frame pass; WaitUntil is the one that keeps trying.
void Expect(Playthrough& play, Arguments& arguments) {
    if (const Condition condition = Last(Condition(play, arguments), arguments); !condition.Holds())
        Fail("{}", condition.Complaint());
}

void ExpectError(Playthrough& play, Arguments& arguments) {
    if (!play.ExpectErrors(Last(arguments.Word(), arguments)))
        Fail("the game has logged no such error");
}

void ExcuseError(Playthrough& play, Arguments& arguments) {
    play.ExcuseErrors(Last(arguments.Word(), arguments));
}

void Screenshot(Playthrough& play, Arguments& arguments) {
    const std::string file = Last(arguments.Word(), arguments);
    if (!play.Current().Picture().WritePng(file))
        Fail("{} cannot be written", file);
}

// The usage lists only the arguments, because RunCommand puts the name in front when it shows
// them.
struct Command {
    std::string_view usage;
    void (*run)(Playthrough&, Arguments&);
};

// Sorted by name, which is also the order in which RunCommand offers them for an unknown command.
// A name entered twice keeps its first entry without any warning.
const std::map<std::string, Command> commands = {
    {"set-int", {"KEY N", Set<StoredSettings::SetInt, &Arguments::Int>}},
    {"set-float", {"KEY X", Set<StoredSettings::SetFloat, &Arguments::Float>}},
    {"set-text", {"KEY TEXT", Set<StoredSettings::SetText, &Arguments::Word>}},
    {"ads", {"none|rewarded|all", Ads}},
    {"start", {"[SCENE]", Start}},
    {"restart", {"[SCENE]", Restart}},
    {"kill", {"", Kill}},
    {"clock", {"TIME", SetClock}},
    {"resize", {"WxH", Resize}},
    {"wait", {"SECONDS", Wait}},
    {"wait-scene", {"NAME [SECONDS]", WaitScene}},
    {"wait-until", {"VALUE OP LITERAL [SECONDS]", WaitUntil}},
    {"press", {"Class.Operation [TEXT]", Press}},
    {"tap", {"X Y", Tap}},
    {"drag", {"X Y X Y SECONDS", Drag}},
    {"hover", {"X Y", Hover}},
    {"key", {"NAME", Key}},
    {"hold", {"NAME", Hold}},
    {"release", {"NAME", Release}},
    {"drive", {"[SECONDS]", Drive}},
    {"random-play", {"SECONDS", RandomPlay}},
    {"call", {"Class.Operation [ARGUMENT]", CallOperation}},
    {"print", {"VALUE", Print}},
    {"expect", {"VALUE OP LITERAL", Expect}},
    {"expect-error", {"TEXT", ExpectError}},
    {"excuse-error", {"TEXT", ExcuseError}},
    {"screenshot", {"FILE", Screenshot}},
    {"put-file", {"PATH png|jpg|mp4|mp4-tall|junk|dir", PutFile}},
    {"remove-file", {"PATH", RemoveFile}},
    {"press-overlay", {"LABEL", PressOverlay}},
    {"type", {"NAME TEXT", Type}},
    {"shader-level", {"N", SetShaderLevel}},
    {"cache-file", {"NAME png|jpg|mp4|mp4-tall|junk|dir [HOURS]", PutCacheFile}},
    {"server", {"DIR|empty|silent|refuse", ServerCommand}},
    {"server-answer", {"PATH BODY|silent|status N|close", ServerAnswer}},
    {"server-page", {"N BODY", ServerPage}},
    {"server-file", {"NAME png|jpg|mp4|mp4-tall|junk|expired", ServerFile}},
    {"server-account", {"KEY SECRET", ServerAccount}},
    {"server-tls", {"good|untrusted|wrong-name|expired", ServerTls}},
    {"installed", {"PACKAGE", Installed}},
    {"uninstalled", {"PACKAGE", Uninstalled}},
    {"locale", {"LANGUAGE [ZONE]", Locale}},
    {"focus", {"off|on", Focus}},
    {"wheel", {"X Y NOTCHES", Wheel}},
    {"drag-over", {"CLASS X Y DX DY SECONDS [HOLD]", DragOver}},
    {"hand-over", {"", HandOver}},
};

} // namespace

void RunCommand(Playthrough& play, const std::string& name, Arguments& arguments) {
    const auto command = commands.find(name);
    if (command == commands.end())
        FailUnknown("command", name, KeysOf(commands));

    // Only complaints about the words of the line are caught here, to add the usage. Other
    // exceptions go on to the caller unchanged.
    try {
        command->second.run(play, arguments);
    } catch (const BadArguments& problem) {
        // Trim removes the space that a command without arguments would leave, so `kill` is shown
        // as "kill" and `wait` as "wait SECONDS".
        Fail("{} (write: {})", problem.what(), Trim(fmt::format("{} {}", name, command->second.usage)));
    }
}

void PrintResult(std::string_view line) {
    // endl also flushes; a plain newline could stay in the buffer when the output goes to a pipe.
    std::cout << line << std::endl;
}

} // namespace playtest
