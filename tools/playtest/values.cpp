/*
 * Turns words of a script line into a reader of the game's state and compares what it reads with a
 * literal. The words are taken off the line once, while the reader is built. Each later call reads
 * the game again, so one Condition can be tested repeatedly as the game moves on. Readers may hold
 * a reference to the Playthrough, which must outlive them.
 */
#include "playtest/values.h"

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/ui.h"
#include "platform/os/desktop_os.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/controls.h"
#include "playtest/file_commands.h"
#include "playtest/playthrough.h"
#include "playtest/promotion_commands.h"

namespace playtest {
namespace {

using namespace engine;

constexpr std::string_view listSeparator = " | ";

std::string OnOneLine(std::string_view text) {
    return ReplaceAll(text, "\n", "\\n");
}

// The last branch takes float for granted. If the variant gained another type, std::get would
// throw for it.
std::string SettingText(const StoredSettings::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    return std::holds_alternative<int>(value) ? ToText(std::get<int>(value)) : ToText(std::get<float>(value));
}

// A missing key gives a word instead of a failure, so a script can test for it with: setting KEY
// == absent.
std::string Setting(const std::string& key) {
    const auto found = StoredSettings::All().find(key);
    return found == StoredSettings::All().end() ? "absent" : SettingText(found->second);
}

} // namespace

std::string AllSettings() {
    std::vector<std::string> entries;
    for (const auto& [key, value] : StoredSettings::All())
        entries.push_back(key + '=' + SettingText(value));
    return Join(entries, listSeparator);
}

namespace {

// Gathers poses, velocities and settings into one text and hashes it, so that two moments can be
// compared by a single word. The order in which objects are found counts as well. The standard
// leaves the function behind std::hash to the library, so compare only hashes made with the same
// one.
std::string StateHash() {
    std::string state;
    // Copies the value's bytes as they lie in memory, so it suits only types without pointers or
    // padding. The slightest change of a float counts, and 0.0 differs from -0.0.
    const auto add = [&](const auto& plain) { state.append(reinterpret_cast<const char*>(&plain), sizeof plain); };

    for (const Transform* pose : FindAll<Transform>(Among::All)) {
        add(pose->LocalPosition());
        add(pose->LocalRotation());
        add(pose->LocalScale());
    }
    for (const RigidBody* body : FindAll<RigidBody>()) {
        add(body->Velocity());
        add(body->AngularVelocity());
    }
    // The zero bytes mark where key and value end. Without them, key "a" with value "bc" would add
    // the same text as key "ab" with value "c".
    for (const auto& [key, value] : StoredSettings::All())
        state += key + '\0' + SettingText(value) + '\0';
    return fmt::format("{:016x}", std::hash<std::string>()(state));
}

std::string Inspect(const MemberName& name) {
    // The component is asked for on each read. A member written a.b is handed on as the two parts
    // a and b.
    return name.owner->Inspect(static_cast<const Entity*>(name.FirstComponent()), Split(name.member, '.'));
}

/// The values that are one word.
const std::map<std::string, std::string (*)(Playthrough&)> namedValues = {
    {"scene", [](Playthrough&) { return Scenes::ActiveName(); }},
    {"texts", [](Playthrough&) { return Join(Ui::VisibleTexts(), listSeparator); }},
    {"controls", [](Playthrough&) { return Join(ListControls(false), listSeparator); }},
    {"time-scale", [](Playthrough&) { return ToText(Clock::TimeScale()); }},
    {"state", [](Playthrough&) { return StateHash(); }},
    {"settings", [](Playthrough&) { return AllSettings(); }},
    {"errors", [](Playthrough& play) { return ToText(play.ErrorCount()); }},
    {"time", [](Playthrough&) { return ToText(static_cast<float>(Clock::RealTime())); }},
    {"frames", [](Playthrough& play) { return std::to_string(play.FramesPlayed()); }},
    {"opened", [](Playthrough&) { return Join(platform::DesktopOs::Get().openedAddresses, listSeparator); }},
    {"quitting", [](Playthrough& play) { return ToText(play.Current().WantsToQuit()); }},
    {"cache", CachedFiles},
    {"cache.count", CachedFileCount},
    {"server.badsign", ServerBadSigns},
    {"server.tls-failures", ServerTlsFailures},
    {"analytics", AnalyticsEvents},
    {"banner", VisibleBanner},
};

/// The values that take the words after them.
const std::map<std::string, Value (*)(Playthrough&, Arguments&)> valuesOfAWord = {
    {"files", FilesIn},          {"tree", TreeOf},
    {"picture", PictureIn},      {"server.count", ServerCount},
    {"server.body", ServerBody}, {"cache.source", CacheSource},
};

// The order of the tests matters. Names such as cache.count and server.body hold a dot, so both
// tables and the "bus." prefix must be tried before any dotted word is taken for a member.
Value TakePlainValue(Playthrough& play, Arguments& arguments) {
    const std::string word = arguments.Word();
    if (const auto named = namedValues.find(word); named != namedValues.end())
        return [&play, read = named->second] { return read(play); };
    if (const auto ofAWord = valuesOfAWord.find(word); ofAWord != valuesOfAWord.end())
        return ofAWord->second(play, arguments);
    // The key is taken off the line here, as the reader is built, and not when it is read.
    if (word == "setting")
        return [key = arguments.Word()] { return Setting(key); };
    if (const std::string_view bus = "bus."; word.starts_with(bus))
        return [name = word.substr(bus.size())] { return autopilot::BusValue(name); };
    if (Contains(word, "."))
        return [name = MemberName(word)] { return Inspect(name); };

    // The message lists the words of both tables and "setting". The forms with "bus." and a dotted
    // member have no fixed words to list.
    std::vector<std::string> known = KeysOf(namedValues);
    std::ranges::copy(KeysOf(valuesOfAWord), std::back_inserter(known));
    known.emplace_back("setting");
    FailUnknown("value", word, known);
}

/// Numbers compare by size. Other texts are equal or not, but never less or greater.
std::partial_ordering Compare(const std::string& found, const std::string& wanted) {
    // Equal texts settle it without parsing. Otherwise "1.0" and "1" are still equivalent as
    // numbers, while "absent" and "3" are unordered.
    if (found == wanted)
        return std::partial_ordering::equivalent;
    const std::optional<double> left = ParseDouble(found), right = ParseDouble(wanted);
    return left && right ? *left <=> *right : std::partial_ordering::unordered;
}

using Text = const std::string&;
// For an unordered pair, such as "absent" and "3", "!=" holds, while "==", "<", "<=", ">" and ">="
// all fail. "has" and "lacks" look at the text alone.
const std::map<std::string, bool (*)(Text, Text)> comparisons = {
    {"==", [](Text found, Text wanted) { return Compare(found, wanted) == 0; }},
    {"!=", [](Text found, Text wanted) { return Compare(found, wanted) != 0; }},
    {"<", [](Text found, Text wanted) { return Compare(found, wanted) < 0; }},
    {"<=", [](Text found, Text wanted) { return Compare(found, wanted) <= 0; }},
    {">", [](Text found, Text wanted) { return Compare(found, wanted) > 0; }},
    {">=", [](Text found, Text wanted) { return Compare(found, wanted) >= 0; }},
    {"has", [](Text found, Text wanted) { return Contains(found, wanted); }},
    {"lacks", [](Text found, Text wanted) { return !Contains(found, wanted); }},
};

} // namespace

Value TakeValue(Playthrough& play, Arguments& arguments) {
    return [read = TakePlainValue(play, arguments)] { return OnOneLine(read()); };
}

// Each member takes its words off the same line, and members are initialised in the order the
// class declares them. Value, comparison and literal must therefore stay declared in that order.
// The literal gets the same treatment of line breaks as the value, so the two can match.
Condition::Condition(Playthrough& play, Arguments& arguments)
    : value(TakeValue(play, arguments)), comparison(arguments.Word()), literal(OnOneLine(arguments.Word())) {
    // Refused while the line is parsed, so the lookup with at() in Holds finds its key.
    if (!comparisons.contains(comparison))
        Fail("unknown comparison \"{}\"; there are {}", comparison, Join(KeysOf(comparisons), " "));
}

bool Condition::Holds() const {
    return comparisons.at(comparison)(value(), literal);
}

// Reads the value again, so it can show something newer than what Holds last judged.
std::string Condition::Complaint() const {
    return fmt::format("wanted {} \"{}\", found \"{}\"", comparison, literal, value());
}

} // namespace playtest
