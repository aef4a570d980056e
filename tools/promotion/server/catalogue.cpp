/*
 * Answers requests from a folder of files. Choose maps a path and body to a file and Read loads
 * it, while FillPlaceholders and SelectResources work on texts alone. Page, language and media
 * name are each held to a small set of characters before they become part of a file name. Choose
 * does not check its path, so it needs one that IsApiPath accepts. Missing files and malformed
 * JSON lead to an empty result or an unchanged text, not to an exception.
 */
#include "promotion/server/catalogue.h"

#include "promotion/server/digest.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace promotion_server {
namespace {

using nlohmann::json;

constexpr std::string_view statistics = "/statistic/";
constexpr size_t longestChoice = 64; // characters of a page number or a language

const std::vector<std::string_view> gamePaths = {"/game/promote/enable", "/game/promote/active/list",
                                                 "/game/promote/inactive/list", "/game/resource/list",
                                                 "/game/broadcast"};

// Unlike std::isdigit, this depends on no locale and is defined for a negative char too.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// A JSON object's text field; none for another body.
std::optional<std::string> BodyText(std::string_view body, const char* key) {
    // With false as the last argument, malformed JSON gives a discarded value instead of an
    // exception, and that value is no object.
    const json parsed = json::parse(body, nullptr, false);
    if (!parsed.is_object() || !parsed.contains(key) || !parsed[key].is_string())
        return std::nullopt;
    return parsed[key].get<std::string>();
}

// The test for empty text is needed because all_of holds for an empty range.
bool IsAll(const std::optional<std::string>& text, bool (*allowed)(char)) {
    return text && !text->empty() && text->size() <= longestChoice && std::ranges::all_of(*text, allowed);
}

/// The next placeholder at or after `from`: where it begins, its length, and what it asks for and of which name.
struct Placeholder {
    size_t at = std::string_view::npos;
    size_t length = 0;
    std::string_view kind;
    std::string_view name;
};

// The name found is a view into the text, so the text must outlive the result. A brace that opens
// no known placeholder is passed over, which leaves the braces of ordinary JSON alone.
Placeholder FindPlaceholder(std::string_view text, size_t from) {
    for (size_t at = text.find('{', from); at != std::string_view::npos; at = text.find('{', at + 1)) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("{server}"))
            return {at, 8, "server", {}};
        for (const std::string_view kind : {"md5", "size"}) {
            // The doubled brace is fmt's way to write a single one, so the opening for md5 is
            // "{md5:".
            const std::string opening = fmt::format("{{{}:", kind);
            const size_t end = rest.find('}');
            // For "{md5:a.png}" the opening is 5 long and the closing brace is at 10, so the
            // length is 11 and the name is the 5 characters "a.png".
            if (rest.starts_with(opening) && end != std::string_view::npos)
                return {at, end + 1, kind, rest.substr(opening.size(), end - opening.size())};
        }
    }
    return {};
}

} // namespace

std::string FillPlaceholders(std::string_view text, std::string_view server, const MediaLookup& media,
                             const std::function<void(std::string_view name)>& missing) {
    std::string filled;
    size_t from = 0;
    for (Placeholder found = FindPlaceholder(text, from); found.at != std::string_view::npos;
         found = FindPlaceholder(text, from)) {
        filled += text.substr(from, found.at - from);
        // The search goes on in the source text behind the placeholder, so text that was filled in
        // is not itself searched for placeholders.
        from = found.at + found.length;
        if (found.kind == "server") {
            filled += server;
        } else if (const std::optional<std::string> bytes = media(found.name)) {
            filled += found.kind == "md5" ? Md5Hex(*bytes) : std::to_string(bytes->size());
        } else if (missing) {
            missing(found.name);
        }
    }
    return filled + std::string(text.substr(from));
}

std::optional<std::string> PageOf(std::string_view body) {
    const std::optional<std::string> page = BodyText(body, "page");
    if (!IsAll(page, IsDigit))
        return std::nullopt;
    // "007" gives position 2 and so "7". For "000" nothing but zeros is found, and min turns npos
    // into the last position, which leaves "0".
    const size_t first = std::min(page->find_first_not_of('0'), page->size() - 1);
    return page->substr(first);
}

bool IsMediaName(std::string_view name) {
    const auto allowed = [](char c) { return IsLetter(c) || IsDigit(c) || c == '.' || c == '_' || c == '-'; };
    // Refusing a leading dot rules out "." and "..", and a slash is not among the allowed
    // characters, so the name stays a single entry of its folder.
    return !name.empty() && name.front() != '.' && std::ranges::all_of(name, allowed);
}

bool IsApiPath(std::string_view path) {
    if (std::ranges::find(gamePaths, path) != gamePaths.end())
        return true;
    if (!path.starts_with(statistics) || path.ends_with('/'))
        return false;
    std::string_view rest = path.substr(statistics.size());
    // For "/statistic/a/b" the loop checks "a" and the return below checks "b". A doubled slash
    // gives an empty segment, which is refused.
    for (size_t slash = rest.find('/'); slash != std::string_view::npos; slash = rest.find('/')) {
        if (!IsMediaName(rest.substr(0, slash)))
            return false;
        rest.remove_prefix(slash + 1);
    }
    return IsMediaName(rest);
}

Catalogue::Catalogue(std::optional<std::filesystem::path> folder) : folder(std::move(folder)) {}

std::optional<std::filesystem::path> Catalogue::Existing(const std::filesystem::path& relative) const {
    if (!folder)
        return std::nullopt;
    // With an error code, a failing file system query counts as no file instead of throwing.
    std::error_code error;
    std::filesystem::path file = *folder / relative;
    return std::filesystem::is_regular_file(file, error) ? std::optional(file) : std::nullopt;
}

Catalogue::Choice Catalogue::Choose(std::string_view path, std::string_view body) const {
    // Drops the leading slash, because joining an absolute path to the folder would replace the
    // folder. The path must not be empty, or substr throws.
    const std::string relative(path.substr(1));
    if (path == "/game/promote/inactive/list") {
        const std::optional<std::string> number = PageOf(body);
        // Unlike the broadcast below, a request without a usable page has no general file to fall
        // back on.
        if (!number)
            return {std::nullopt, "page none"};
        return {Existing(fmt::format("{}/{}.json", relative, *number)), "page " + *number};
    }
    if (path == "/game/broadcast") {
        const std::optional<std::string> language = BodyText(body, "lang");
        if (!IsAll(language, IsLetter))
            return {Existing(relative + ".json"), "lang none"};
        // For "English" this looks for game/broadcast/English.json and then for
        // game/broadcast.json. The choice reports the language asked for even when the general
        // file answers.
        const std::optional<std::filesystem::path> own = Existing(fmt::format("{}/{}.json", relative, *language));
        return {own ? own : Existing(relative + ".json"), "lang " + *language};
    }
    return {Existing(relative + ".json"), ""};
}

std::optional<std::string> Catalogue::Read(const std::filesystem::path& file) const {
    // Binary mode keeps line ends as they are, so the size and digest of a media file match its
    // bytes on disk.
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

std::optional<std::string> Catalogue::Media(std::string_view name) const {
    if (!IsMediaName(name))
        return std::nullopt;
    const std::optional<std::filesystem::path> file = Existing(std::filesystem::path("media") / name);
    return file ? Read(*file) : std::nullopt;
}

std::vector<std::string> Catalogue::MediaNames() const {
    std::vector<std::string> names;
    // Passed to the directory calls below, so a missing media folder gives an empty list instead
    // of an exception.
    std::error_code error;
    if (folder)
        for (auto entry = std::filesystem::directory_iterator(*folder / "media", error);
             !error && entry != std::filesystem::directory_iterator(); entry.increment(error))
            if (const std::string name = entry->path().filename().string();
                IsMediaName(name) && entry->is_regular_file(error))
                names.push_back(name);
    // A directory is walked in no particular order, so the names are sorted to give the same list
    // each time.
    std::ranges::sort(names);
    return names;
}

std::optional<std::pair<std::string, std::string>> Catalogue::Account() const {
    const std::optional<std::filesystem::path> file = Existing("account.json");
    const std::optional<std::string> text = file ? Read(*file) : std::nullopt;
    // Without a file this is JSON null, which fails the object test below just as malformed text
    // does.
    const json account = text ? json::parse(*text, nullptr, false) : json();
    if (!account.is_object() || !account.value("appkey", json()).is_string() ||
        !account.value("secret", json()).is_string())
        return std::nullopt;
    return std::pair{account["appkey"].get<std::string>(), account["secret"].get<std::string>()};
}

std::string SelectResources(const std::string& answer, std::string_view body) {
    json parsed = json::parse(answer, nullptr, false);
    const json asked = json::parse(body, nullptr, false);
    if (!parsed.is_object() || !parsed.contains("results") || !parsed["results"].is_array() || !asked.is_object() ||
        !asked.contains("game_ids") || !asked["game_ids"].is_array())
        return answer;

    // If the body names game_id 2 and then 1, results 1, 2, 3 become 2, 1. An id named twice gives
    // its results twice, and an unknown id gives none. The number 2 does not match the text "2".
    json chosen = json::array();
    for (const json& wanted : asked["game_ids"])
        for (const json& result : parsed["results"])
            if (wanted.is_object() && result.is_object() && wanted.contains("game_id") &&
                result.value("game_id", json()) == wanted["game_id"])
                chosen.push_back(result);
    parsed["results"] = std::move(chosen);
    // The answer is written anew without extra spaces and with its keys sorted, so its bytes can
    // differ from the file's even when every result is kept.
    return parsed.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace promotion_server
