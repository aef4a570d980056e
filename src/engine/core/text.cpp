#include "engine/core/text.h"

#include "engine/core/palette.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <fmt/format.h>
#include <numeric>

namespace engine {
namespace {

template <class Number, class... Base>
std::optional<Number> ParseNumber(std::string_view text, Base... base) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base...);
    if (error != std::errc() || end != text.end())
        return std::nullopt;
    return number;
}

std::optional<Color> NamedColor(std::string_view name) {
    constexpr std::pair<std::string_view, Color> named[] = {
        {"clear", colors::clear},  {"black", colors::black},     {"white", colors::white},       {"red", colors::red},
        {"green", colors::green},  {"blue", colors::blue},       {"yellow", {1, 1, 0, 1}},       {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}}, {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}};
    for (const auto& [known, color] : named)
        if (known == name)
            return color;
    return PaletteColor(name);
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& letter : result)
        if (letter >= from && letter < from + 26)
            letter = static_cast<char>(letter - from + to);
    return result;
}

/// Takes one character off the front of the text.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const size_t length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return U'\uFFFD';

    char32_t character = lead & (0xFF >> (length + 1));
    for (size_t taken = 1; taken < length; ++taken) {
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return U'\uFFFD';
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

size_t EditDistance(std::string_view from, std::string_view to) {
    std::vector<size_t> row(to.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : from) {
        size_t diagonal = row[0]++;
        for (size_t column = 1; column < row.size(); ++column) {
            const size_t replaced = diagonal + (letter != to[column - 1]);
            diagonal = row[column];
            row[column] = std::min({replaced, row[column] + 1, row[column - 1] + 1});
        }
    }
    return row.back();
}

} // namespace

std::string ToText(bool flag) {
    return flag ? "True" : "False";
}

std::string ToText(int number) {
    return fmt::to_string(number);
}

std::string ToText(float number) {
    return number == 0 ? "0" : fmt::to_string(number);
}

std::string ToText(double number) {
    return number == 0 ? "0" : fmt::to_string(number);
}

std::string ToText(Color color) {
    const auto byte = [](float channel) { return RoundToInt(Saturate(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

std::optional<bool> ParseFlag(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false")
        return std::nullopt;
    return word == "true";
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<Color> ParseColor(std::string_view text) {
    if (const size_t blank = text.rfind(' '); blank != text.npos && text.ends_with('%')) {
        const std::optional<Color> color = ParseColor(text.substr(0, blank));
        const std::optional<float> percent = ParseFloat(text.substr(blank, text.size() - blank - 1));
        return color && percent ? std::optional(color->WithAlpha(color->a * *percent / 100)) : std::nullopt;
    }
    if (!text.starts_with('#'))
        return NamedColor(text);

    const std::optional<uint32_t> digits = ParseNumber<uint32_t>(text.substr(1), 16);
    if (!digits || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    const uint32_t rgba = text.size() == 7 ? *digits << 8 | 0xFF : *digits;
    return Color::From(Vec4(rgba >> 24, rgba >> 16 & 0xFF, rgba >> 8 & 0xFF, rgba & 0xFF) / 255.0f);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view wanted, std::string_view replacement) {
    std::string result;
    for (size_t at; !wanted.empty() && (at = text.find(wanted)) != text.npos; text.remove_prefix(at + wanted.size()))
        result.append(text.substr(0, at)).append(replacement);
    return result.append(text);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::u32string ToCharacters(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::string FromCharacters(std::u32string_view characters) {
    constexpr unsigned char leadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        text += static_cast<char>(leadMarks[following] | character >> 6 * following);
        while (following-- > 0)
            text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
    }
    return text;
}

int CharacterCount(std::string_view text) {
    return static_cast<int>(ToCharacters(text).size());
}

std::string NearestName(std::string_view name, const std::vector<std::string>& candidates) {
    const auto distance = [&](const std::string& candidate) { return EditDistance(ToLower(name), ToLower(candidate)); };
    return candidates.empty() ? "" : std::ranges::min(candidates, {}, distance);
}

} // namespace engine
