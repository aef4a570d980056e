#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace promotion_server {

/// The bytes that /media/NAME serves now; none when it serves none.
using MediaLookup = std::function<std::optional<std::string>(std::string_view name)>;

/// The server's texts with `{server}`, `{md5:NAME}` and `{size:NAME}` filled in. A name that is served by none gives
/// the empty text, and `missing` is called with it.
std::string FillPlaceholders(std::string_view text, std::string_view server, const MediaLookup& media,
                             const std::function<void(std::string_view name)>& missing = {});

/// The body's `page` without its leading zeros; none when it is no text of 1 to 64 digits.
std::optional<std::string> PageOf(std::string_view body);

/// Whether NAME may follow /media/: one segment of letters, digits, ".", "_" and "-" that does not begin with ".".
bool IsMediaName(std::string_view name);

/// The API paths that the server knows: those of the game, and every statistic.
bool IsApiPath(std::string_view path);

/// A folder that holds the server's answers as files, named after the paths they answer.
class Catalogue {
public:
    /// With no folder, it holds nothing.
    explicit Catalogue(std::optional<std::filesystem::path> folder = {});

    /// The file that answers an API request with that body, chosen by the body's page or language, and what was chosen
    /// ("page 2", "lang English"); empty when no file answers it.
    struct Choice {
        std::optional<std::filesystem::path> file;
        std::string chosen;
    };
    Choice Choose(std::string_view path, std::string_view body) const;

    /// The text of a chosen file; none when it cannot be read.
    std::optional<std::string> Read(const std::filesystem::path& file) const;
    /// The bytes of media/NAME, for a safe name.
    std::optional<std::string> Media(std::string_view name) const;

    /// The names of the files in media/ that may be served, in byte order.
    std::vector<std::string> MediaNames() const;

    /// {"appkey": ..., "secret": ...} of account.json, when there is one.
    std::optional<std::pair<std::string, std::string>> Account() const;

private:
    std::optional<std::filesystem::path> Existing(const std::filesystem::path& relative) const;

    std::optional<std::filesystem::path> folder;
};

/// Keeps only the `results` whose `game_id` the body's `game_ids` name, in the body's order. A text that is no such
/// JSON stays as it is.
std::string SelectResources(const std::string& answer, std::string_view body);

} // namespace promotion_server
