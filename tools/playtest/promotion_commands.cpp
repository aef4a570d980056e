/*
 * Lets a script steer the promotion server, imitate what the desktop does to the game, and read
 * back what was sent. Commands take and check their words, then act on the `Playthrough` or its
 * promotion; those that feed input also play the frames that let the game see it. Values about the
 * server go through `Settled`, so that requests on their way are counted. `ServerCommand` and
 * `Locale` must come before the game starts, while the other server commands can be used at any
 * time.
 */
#include "playtest/promotion_commands.h"

#include "engine/core/enums.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/scene/running/hooks.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_rect.h"
#include "platform/ads/desktop_ad_network.h"
#include "platform/analytics/desktop_analytics.h"
#include "platform/os/desktop_os.h"
#include "platform/os/folders.h"
#include "playtest/local_promotion.h"
#include "playtest/playthrough.h"
#include "playtest/script.h"
#include "promotion/server/catalogue.h"

#include <nlohmann/json.hpp>

namespace playtest {
namespace {

using namespace promotion_server;
using nlohmann::json;

constexpr std::string_view listSeparator = " | ";
constexpr int firstStatus = 100, lastStatus = 599;

// The value is an argument, so its word is taken before `End` runs. A surplus word therefore fails
// before the caller gets to use the value.
template <class T>
T Last(T value, const Arguments& arguments) {
    arguments.End();
    return value;
}

// `Open` clears the started flag, so these commands are allowed again between a restart's `Open`
// and its `Start`.
void RequireNotStarted(const Playthrough& play, std::string_view command) {
    if (play.HasStarted())
        Fail("{} is for before start", command);
}

MediaKind TakeMediaKind(Arguments& arguments) {
    const std::string word = arguments.Word();
    const std::optional<MediaKind> kind = MediaKindNamed(word);
    if (!kind)
        FailUnknown("media kind", word, MediaKindNames());
    return *kind;
}

// "silent", "close" and "status" are reserved, and any other word is itself the body of the
// answer. "status 503" takes two words; "status 99" fails as out of range.
GivenAnswer TakeGivenAnswer(Arguments& arguments) {
    const std::string word = arguments.Word();
    if (word == "silent")
        return {.kind = GivenAnswer::Kind::Silent};
    if (word == "close")
        return {.kind = GivenAnswer::Kind::Close};
    if (word == "status") {
        const int status = arguments.Int();
        if (status < firstStatus || status > lastStatus)
            Fail("{} is no HTTP status", status);
        return {.kind = GivenAnswer::Kind::Status, .status = status};
    }
    return {.body = word};
}

std::string TakePath(Arguments& arguments) {
    const std::string path = arguments.Word();
    if (!path.starts_with('/'))
        Fail("a path begins with /, unlike {}", path);
    return path;
}

/// A compact text with the keys sorted, for JSON; the text itself for anything else.
std::string Compact(const std::string& body) {
    // Parsing is told not to throw, and marks text that is no JSON as discarded. {"b": 1, "a": 2}
    // comes out as {"a":2,"b":1}, so a script can compare bodies whatever their key order. Bytes
    // that are not valid UTF-8 are replaced, where `dump` would otherwise throw.
    const json parsed = json::parse(body, nullptr, false);
    return parsed.is_discarded() ? body : parsed.dump(-1, ' ', false, json::error_handler_t::replace);
}

/// The server once what has been sent to it has come.
const LocalServer& Settled(Playthrough& play) {
    play.Promotion().Settle(true);
    return play.Promotion().Server();
}

void SetFocus(bool hasFocus) {
    // Keys and pointers are let go before the game hears of the lost focus, so none stays held
    // while it is away.
    if (!hasFocus)
        engine::Input::ReleaseAll();
    engine::Hooks::Focus(hasFocus);
}

// {"event":"open","parameters":{"id":"a","n":2}} becomes open(id=a)(n=2). Strings lose their
// quotes, other values are written as JSON, and an entry without an event name starts with
// nothing.
std::string EventText(const json& entry) {
    std::string text = entry.value("event", "");
    if (const auto parameters = entry.find("parameters"); parameters != entry.end() && parameters->is_object())
        for (const auto& [name, value] : parameters->items())
            text += fmt::format("({}={})", name, value.is_string() ? value.get<std::string>() : value.dump());
    return text;
}

} // namespace

void ServerCommand(Playthrough& play, Arguments& arguments) {
    const std::string word = Last(arguments.Word(), arguments);
    RequireNotStarted(play, "server");
    // These words are looked up before the folders, so a catalogue folder called "empty" is not
    // reached by that name. "empty" is a server that answers but has no catalogue.
    const std::map<std::string, Presence> presences = {
        {"empty", Presence::Answering}, {"silent", Presence::Silent}, {"refuse", Presence::Refusing}};
    if (const auto named = presences.find(word); named != presences.end())
        return play.Promotion().Choose(named->second, std::nullopt);

    // Beside the script first, then among what the build has baked, before the content it was baked from.
    std::vector<std::filesystem::path> places = {ScriptFolder()};
    std::ranges::reverse_copy(platform::FindContentFolders(), std::back_inserter(places));
    // The first place that has the folder wins. With an absolute path the `/` operator drops the
    // place, so such a word is taken as it is.
    for (const std::filesystem::path& place : places)
        if (std::filesystem::is_directory(place / word))
            return play.Promotion().Choose(Presence::Answering, place / word);
    Fail("{} is no catalogue folder beside the script or in the content, nor one of empty, silent and refuse", word);
}

void ServerAnswer(Playthrough& play, Arguments& arguments) {
    std::string path = TakePath(arguments);
    GivenAnswer answer = Last(TakeGivenAnswer(arguments), arguments);
    // The step holds copies of the path and the answer, so it does not depend on the locals of
    // this call.
    play.Promotion().Steer([=](LocalServer& server) { server.Give(path, answer); });
}

void ServerPage(Playthrough& play, Arguments& arguments) {
    // Pages count from 0, so only negative numbers are refused.
    const int page = arguments.Int();
    if (page < 0)
        Fail("{} is no page", page);
    const std::string body = Last(arguments.Word(), arguments);
    play.Promotion().Steer([=](LocalServer& server) { server.GivePage(page, body); });
}

void ServerFile(Playthrough& play, Arguments& arguments) {
    std::string name = arguments.Word();
    // The name is checked before the next word is taken, so a bad name is reported ahead of a bad
    // media kind.
    if (!IsMediaName(name))
        Fail("{} is no media name: one segment of letters, digits, \".\", \"_\" and \"-\"", name);
    const MediaKind kind = Last(TakeMediaKind(arguments), arguments);
    play.Promotion().Steer([=](LocalServer& server) { server.Serve(name, kind); });
}

void ServerAccount(Playthrough& play, Arguments& arguments) {
    // The key is taken in a statement of its own because words come off the line in order; the
    // account's second word follows it.
    std::string key = arguments.Word();
    play.Promotion().SetAccount({std::move(key), Last(arguments.Word(), arguments)});
}

void ServerTls(Playthrough& play, Arguments& arguments) {
    const std::string word = Last(arguments.Word(), arguments);
    const std::optional<TlsMode> mode = TlsModeNamed(word);
    if (!mode)
        FailUnknown("certificate", word, {"good", "untrusted", "wrong-name", "expired"});
    // The capture unpacks the optional, so the step holds a plain mode.
    play.Promotion().Steer([mode = *mode](LocalServer& server) { server.SetTls(mode); });
}

void Installed(Playthrough& play, Arguments& arguments) {
    play.Promotion().SetInstalled(Last(arguments.Word(), arguments), true);
}

void Uninstalled(Playthrough& play, Arguments& arguments) {
    play.Promotion().SetInstalled(Last(arguments.Word(), arguments), false);
}

void Locale(Playthrough& play, Arguments& arguments) {
    std::string language = arguments.Word();
    // The zone may be left out, and is then passed on as an empty text.
    std::string zone = Last(arguments.OptionalWord().value_or(""), arguments);
    RequireNotStarted(play, "locale");
    play.Promotion().SetLocale(std::move(language), std::move(zone));
}

void Focus(Playthrough& play, Arguments& arguments) {
    const std::string word = Last(arguments.Word(), arguments);
    if (word != "on" && word != "off")
        FailUnknown("focus", word, {"on", "off"});
    SetFocus(word == "on");
    // The change is followed by a frame, so that the game has run once with it before the next
    // command.
    play.Frame();
}

// The words are a class, a starting point within its rectangle, a distance, the seconds of the
// move and, if wanted, the seconds to hold at the end. The distance is a share of the rectangle's
// size: -0.25 across a width of 400 moves 100 to the left.
void DragOver(Playthrough& play, Arguments& arguments) {
    const std::string name = arguments.Word();
    const engine::Vec2 at = arguments.Point();
    const engine::Vec2 by = arguments.Point();
    // At 60 frames a second, 0.5 s makes 30 steps. No time at all still makes one, so the pointer
    // gets to the end before it is released.
    const int steps = std::max(1, static_cast<int>(std::lround(arguments.Seconds() / play.FrameTime())));
    const double hold = Last(arguments.Seconds(0.0), arguments);

    const engine::ClassInfo* kind = engine::ClassInfo::Named(name);
    if (!kind)
        FailUnknown("class", name, engine::ClassInfo::AllNames());
    // An object counts only when its component is running, so one that is switched off is passed
    // over for a later one.
    engine::SceneObject* holder = engine::SearchScene(engine::Among::Active, [&](engine::SceneObject& object) {
        const engine::Component* found = object.Get(*kind);
        return found && found->IsRunning();
    });
    if (!holder)
        Fail("no {} runs now", name);
    const engine::UiRect* rect = holder->Get<engine::UiRect>();
    if (!rect)
        Fail("{} has no rectangle to drag over", holder->name);

    // Under an overlay canvas, the world is in pixels of the screen.
    const engine::Rect area = rect->Bounds();
    // Both ends are fixed before the press. If the rectangle moves along with the drag, the path
    // stays as it was.
    const engine::Vec2 from = area.At(at), to = from + by * area.Size();
    engine::Input::PressPointer(Playthrough::finger, from);
    play.Frame();
    for (int step = 1; step <= steps; ++step) {
        engine::Input::MovePointer(Playthrough::finger, engine::Blend(from, to, static_cast<float>(step) / steps));
        play.Frame();
    }
    // The pointer rests at the end while still down, so the release does not directly follow a
    // movement. A hold of 0 plays no frame.
    play.Pass(hold);
    engine::Input::ReleasePointer(Playthrough::finger, to);
    play.Frame();
}

void HandOver(Playthrough& play, Arguments& arguments) {
    arguments.End();
    // The loop below ends when the game wants to quit, and without a window there is nobody to
    // close it.
    if (!play.HasWindow())
        Fail("hand-over is for a run with --window");
    while (!play.Current().WantsToQuit())
        play.Frame();
}

void Wheel(Playthrough& play, Arguments& arguments) {
    // The point is taken in its own statement, since C++ does not fix the order in which a call's
    // arguments are evaluated and the words must be read in turn.
    const engine::Vec2 point = arguments.Point();
    engine::Input::TurnWheel(point, Last(arguments.Float(), arguments));
    play.Frame();
}

std::string ServerBadSigns(Playthrough& play) {
    return std::to_string(Settled(play).BadSigns());
}

std::string ServerTlsFailures(Playthrough& play) {
    return std::to_string(Settled(play).TlsFailures());
}

// Lines that are not JSON objects are skipped, and the rest keep their order, as in "open(id=a) |
// close".
std::string AnalyticsEvents(Playthrough& play) {
    std::vector<std::string> events;
    for (const std::string& line : play.Promotion().AnalyticsLines())
        if (const json entry = json::parse(line, nullptr, false); entry.is_object())
            events.push_back(EventText(entry));
    return engine::Join(events, listSeparator);
}

std::string VisibleBanner(Playthrough&) {
    const std::optional<platform::BannerPosition> shown = platform::DesktopAdNetwork::Get().BannerOnScreen();
    return shown ? engine::ToText(*shown) : "none";
}

// The path is taken once, when the value is made; the returned function counts afresh at each
// reading. A path that ends in "/" counts everything below it: "/media/" matches "/media/a.png",
// while "/media" matches only itself.
Value ServerCount(Playthrough& play, Arguments& arguments) {
    return [&play, path = TakePath(arguments)] {
        const bool below = path.ends_with('/');
        return std::to_string(std::ranges::count_if(Settled(play).Requests(), [&](const auto& record) {
            return below ? record.path.starts_with(path) : record.path == path;
        }));
    };
}

Value ServerBody(Playthrough& play, Arguments& arguments) {
    return [&play, path = TakePath(arguments)] {
        // The records are copied into a local, which keeps the iterator below valid.
        const std::vector<RequestRecord> records = Settled(play).Requests();
        // The search runs from the end to find the latest request. "none" means that no request
        // came, while a request with an empty body gives an empty text.
        const auto latest = std::ranges::find(records.rbegin(), records.rend(), path, &RequestRecord::path);
        return latest == records.rend() ? std::string("none") : Compact(latest->body);
    };
}

} // namespace playtest
