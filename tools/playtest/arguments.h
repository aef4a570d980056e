#pragma once

#include "engine/render/image.h"

#include <fmt/core.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace playtest {

/// Ends the script: the line is wrong, or the game did not do what it asks.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Fails on an unknown name of the given sort ("command", "class"), and suggests the nearest known one.
[[noreturn]] void FailUnknown(std::string_view sort, std::string_view name, const std::vector<std::string>& known);

template <class Table>
std::vector<std::string> KeysOf(const Table& table) {
    std::vector<std::string> keys;
    for (const auto& entry : table)
        keys.push_back(entry.first);
    return keys;
}

/// A word is missing, left over or of the wrong kind.
struct BadArguments : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The words of one line, taken from left to right. Taking one that is missing or of another kind throws.
class Arguments {
public:
    /// Splits at blanks and drops a comment. A word in double quotes may hold \n, \" and \\.
    explicit Arguments(std::string_view line);
    static Arguments OneWord(std::string word);

    bool HasMore() const { return next < words.size(); }

    std::string Word();
    std::optional<std::string> OptionalWord() { return HasMore() ? std::optional(Word()) : std::nullopt; }
    int Int();
    float Float();
    /// Not negative; the fallback when the line has ended.
    double Seconds(std::optional<double> fallback = {});
    engine::Vec2 Point();
    /// Written 1280x720.
    engine::Pixels Size();
    /// Written 2027-03-10T12:00:00; gives the seconds of engine::LocalTime.
    int64_t Moment();
    /// Throws when words are left over.
    void End() const;

private:
    std::vector<std::string> words;
    size_t next = 0;
};

} // namespace playtest
