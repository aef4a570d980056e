#include "playtest/promotion_commands.h"

#include "engine/core/enums.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/scene/running/hooks.h"
#include "platform/ads/desktop_ad_network.h"
#include "platform/analytics/desktop_analytics.h"
#include "platform/os/desktop_os.h"
#include "playtest/local_promotion.h"
#include "playtest/playthrough.h"
#include "playtest/script.h"
#include "promotion/server/catalogue.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace playtest {
namespace {

using namespace promotion_server;
using nlohmann::json;

constexpr std::string_view listSeparator = " | ";
constexpr int firstStatus = 100, lastStatus = 599;

template <class T>
T Last(T value, const Arguments& arguments) {
    arguments.End();
    return value;
}

void RequireNotStarted(const Playthrough& play, std::string_view command) {
    if (play.HasStarted())
        Fail("{} is for before start", command);
}

std::optional<std::string> ReadBytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

std::filesystem::path CacheFolder() {
    const std::filesystem::path folder = platform::DesktopOs::Get().CacheFolder();
    if (folder.empty())
        Fail("the game has no media cache folder");
    return folder;
}

/// Every regular file below the folder, as relative paths in byte order.
std::vector<std::string> FilesBelow(const std::filesystem::path& folder) {
    std::vector<std::string> files;
    std::error_code error;
    for (auto entry = std::filesystem::recursive_directory_iterator(folder, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error))
        if (entry->is_regular_file(error))
            files.push_back(std::filesystem::relative(entry->path(), folder).generic_string());
    std::ranges::sort(files);
    return files;
}

/// A relative path that stays inside its folder.
std::filesystem::path InsideFolder(const std::string& name) {
    const std::filesystem::path path = std::filesystem::path(name).lexically_normal();
    if (name.empty() || path.is_absolute() || path.empty() || *path.begin() == ".." || path.filename().empty())
        Fail("{} is no file name inside the cache folder", name);
    return path;
}

MediaKind TakeMediaKind(Arguments& arguments) {
    const std::string word = arguments.Word();
    const std::optional<MediaKind> kind = MediaKindNamed(word);
    if (!kind)
        FailUnknown("media kind", word, MediaKindNames());
    return *kind;
}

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
    const json parsed = json::parse(body, nullptr, false);
    return parsed.is_discarded() ? body : parsed.dump(-1, ' ', false, json::error_handler_t::replace);
}

void SetFocus(bool hasFocus) {
    if (!hasFocus)
        engine::Input::ReleaseAll();
    engine::Hooks::Focus(hasFocus);
}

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
    const std::map<std::string, Presence> presences = {
        {"empty", Presence::Answering}, {"silent", Presence::Silent}, {"refuse", Presence::Refusing}};
    if (const auto named = presences.find(word); named != presences.end())
        return play.Promotion().Choose(named->second, std::nullopt);

    const std::filesystem::path folder = ScriptFolder() / word;
    if (!std::filesystem::is_directory(folder))
        Fail("{} is no catalogue folder, nor one of empty, silent and refuse", folder.string());
    play.Promotion().Choose(Presence::Answering, folder);
}

void ServerAnswer(Playthrough& play, Arguments& arguments) {
    std::string path = TakePath(arguments);
    play.Promotion().Server().Give(std::move(path), Last(TakeGivenAnswer(arguments), arguments));
}

void ServerPage(Playthrough& play, Arguments& arguments) {
    const int page = arguments.Int();
    if (page < 0)
        Fail("{} is no page", page);
    play.Promotion().Server().GivePage(page, Last(arguments.Word(), arguments));
}

void ServerFile(Playthrough& play, Arguments& arguments) {
    std::string name = arguments.Word();
    if (!IsMediaName(name))
        Fail("{} is no media name: one segment of letters, digits, \".\", \"_\" and \"-\"", name);
    play.Promotion().Server().Serve(std::move(name), Last(TakeMediaKind(arguments), arguments));
}

void ServerAccount(Playthrough& play, Arguments& arguments) {
    std::string key = arguments.Word();
    play.Promotion().SetAccount({std::move(key), Last(arguments.Word(), arguments)});
}

void ServerTls(Playthrough& play, Arguments& arguments) {
    const std::string word = Last(arguments.Word(), arguments);
    const std::optional<TlsMode> mode = TlsModeNamed(word);
    if (!mode)
        FailUnknown("certificate", word, {"good", "untrusted", "wrong-name", "expired"});
    play.Promotion().Server().SetTls(*mode);
}

void Installed(Playthrough& play, Arguments& arguments) {
    play.Promotion().SetInstalled(Last(arguments.Word(), arguments), true);
}

void Uninstalled(Playthrough& play, Arguments& arguments) {
    play.Promotion().SetInstalled(Last(arguments.Word(), arguments), false);
}

void Locale(Playthrough& play, Arguments& arguments) {
    std::string language = arguments.Word();
    std::string zone = Last(arguments.OptionalWord().value_or(""), arguments);
    RequireNotStarted(play, "locale");
    play.Promotion().SetLocale(std::move(language), std::move(zone));
}

void CacheFile(Playthrough& play, Arguments& arguments) {
    const std::filesystem::path name = InsideFolder(arguments.Word());
    const MediaKind kind = TakeMediaKind(arguments);
    const double hours = Last(arguments.Seconds(0.0), arguments);
    RequireNotStarted(play, "cache-file");

    const std::filesystem::path file = CacheFolder() / name;
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const std::string bytes = MakeMedia(kind, name.filename().string()).bytes;
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    const auto age = std::chrono::duration_cast<std::filesystem::file_time_type::duration>(
        std::chrono::duration<double, std::ratio<3600>>(hours));
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - age, error);
    if (!std::filesystem::is_regular_file(file) || error)
        Fail("{} cannot be written", file.string());
}

void Focus(Playthrough& play, Arguments& arguments) {
    const std::string word = Last(arguments.Word(), arguments);
    if (word != "on" && word != "off")
        FailUnknown("focus", word, {"on", "off"});
    SetFocus(word == "on");
    play.Frame();
}

void Wheel(Playthrough& play, Arguments& arguments) {
    const engine::Vec2 point = arguments.Point();
    engine::Input::TurnWheel(point, Last(arguments.Float(), arguments));
    play.Frame();
}

std::string ServerBadSigns(Playthrough& play) {
    return std::to_string(play.Promotion().Server().BadSigns());
}

std::string ServerTlsFailures(Playthrough& play) {
    return std::to_string(play.Promotion().Server().TlsFailures());
}

std::string CacheListing(Playthrough&) {
    return engine::Join(FilesBelow(CacheFolder()), listSeparator);
}

std::string CacheCount(Playthrough&) {
    return std::to_string(FilesBelow(CacheFolder()).size());
}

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

Value ServerCount(Playthrough& play, Arguments& arguments) {
    return [&play, path = TakePath(arguments)] {
        const bool below = path.ends_with('/');
        return std::to_string(std::ranges::count_if(play.Promotion().Server().Requests(), [&](const auto& record) {
            return below ? record.path.starts_with(path) : record.path == path;
        }));
    };
}

Value ServerBody(Playthrough& play, Arguments& arguments) {
    return [&play, path = TakePath(arguments)] {
        const std::vector<RequestRecord> records = play.Promotion().Server().Requests();
        const auto latest = std::ranges::find(records.rbegin(), records.rend(), path, &RequestRecord::path);
        return latest == records.rend() ? std::string("none") : Compact(latest->body);
    };
}

Value CacheSource(Playthrough& play, Arguments& arguments) {
    return [&play, name = InsideFolder(arguments.Word())] {
        const std::optional<std::string> bytes = ReadBytes(CacheFolder() / name);
        const std::optional<std::string> source = bytes ? play.Promotion().Server().MediaServing(*bytes) : std::nullopt;
        return source.value_or("none");
    };
}

} // namespace playtest
