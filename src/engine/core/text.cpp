/*
 * Converts between text and values, and between UTF-8, code points and UTF-16, without consulting
 * the locale. Number parsing rests on from_chars, wrapped once for callers who only need to know
 * whether it worked and once for those who want the reason. Colours are tried as hex digits or as
 * names, the latter ending in the palette file, so parsing a colour may load a resource. The
 * UTF-16 functions pass through code points, so damaged input is replaced in one place for each
 * direction.
 */
#include "engine/core/text.h"

#include "engine/core/palette.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <numeric>

namespace engine {
namespace {

template <class Number, class... Base>
std::optional<Number> ParseNumber(std::string_view text, Base... base) {
    text = Trim(text);
    // from_chars takes a '-' but no '+', so a single plus is dropped here. In "+-5" it is left
    // standing, which makes the parse fail instead of giving -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base...);
    // Stopping early counts as failure, so "12px" gives none and not 12.
    if (error != std::errc() || end != text.end())
        return std::nullopt;
    return number;
}

template <class Number>
ForcedNumber<Number> ForceParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Must be tested before the general error check, which would otherwise report a number that is
    // too large as no number.
    if (error == std::errc::result_out_of_range)
        return {0, "the number is out of range"};
    if (error != std::errc() || end != text.end() || text.empty())
        return {0, "the text is no number"};
    if constexpr (std::is_floating_point_v<Number>)
        if (!std::isfinite(number))
            return {0, "the number is not finite"};
    return {number, ""};
}

/// The number written with "." for its decimal separator and no group separators. A "." of the text that is no
/// separator turns into a letter that no number holds.
std::string WithPointForDecimal(std::string_view text, char decimal, char group) {
    // With ',' for decimals and '.' for groups, "1.234,5" becomes "1234.5". With ',' and no group
    // separator, "1.5" becomes "1?5", which the parser then refuses instead of misreading.
    std::string plain;
    bool inWholePart = true;
    for (const char character : Trim(text)) {
        // The decimal separator is tested first, so it wins if both separators are the same
        // character.
        if (character == decimal) {
            plain += '.';
            inWholePart = false;
        } else if (character == group && group != '\0' && inWholePart) {
            continue;
        } else {
            plain += character == '.' ? '?' : character;
            // An exponent ends the whole part just as the decimal separator does; a group
            // separator after it is kept and spoils the number.
            inWholePart = inWholePart && character != 'e' && character != 'E';
        }
    }
    return plain;
}

std::optional<Color> NamedColor(std::string_view name) {
    constexpr std::pair<std::string_view, Color> named[] = {
        {"clear", colors::clear},  {"black", colors::black},     {"white", colors::white},       {"red", colors::red},
        {"green", colors::green},  {"blue", colors::blue},       {"yellow", {1, 1, 0, 1}},       {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}}, {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}};
    for (const auto& [known, color] : named)
        if (known == name)
            return color;
    // The built-in names come first, so a palette entry called "red" has no effect here.
    return PaletteColor(name);
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    // Every byte of a multi-byte UTF-8 character lies outside both letter ranges, whether char is
    // signed or not, so such characters pass through whole.
    for (char& letter : result)
        if (letter >= from && letter < from + 26)
            letter = static_cast<char>(letter - from + to);
    return result;
}

/// The bytes that may follow a lead byte, and how many: UTF-8 allows no overlong form, no surrogate and nothing past
/// U+10FFFF, which narrows the second byte after some leads.
struct Continuation {
    int count = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
};

std::optional<Continuation> ContinuationAfter(unsigned char lead) {
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of characters below
    // U+0080.
    if (lead >= 0xC2 && lead <= 0xDF)
        return Continuation{1};
    // After 0xE0 a second byte below 0xA0 would be an overlong form, and after 0xED one above 0x9F
    // would be a surrogate.
    if (lead >= 0xE0 && lead <= 0xEF)
        return Continuation{2, lead == 0xE0 ? uint8_t(0xA0) : uint8_t(0x80),
                            lead == 0xED ? uint8_t(0x9F) : uint8_t(0xBF)};
    // After 0xF0 a second byte below 0x90 would be an overlong form, and after 0xF4 one above 0x8F
    // would pass U+10FFFF.
    if (lead >= 0xF0 && lead <= 0xF4)
        return Continuation{3, lead == 0xF0 ? uint8_t(0x90) : uint8_t(0x80),
                            lead == 0xF4 ? uint8_t(0x8F) : uint8_t(0xBF)};
    return std::nullopt;
}

/// Takes one character off the front of the text. A damaged sequence reads as one U+FFFD, and the byte that breaks it
/// starts the next character.
char32_t TakeCharacter(std::string_view& text) {
    // The text must not be empty. At least this one byte is always removed, which is what lets the
    // loop in ToCharacters end.
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    const std::optional<Continuation> continuation = ContinuationAfter(lead);
    if (!continuation)
        return U'\uFFFD';

    // The mask keeps the lead's payload: 0x1F, 0x0F or 0x07 for one, two or three bytes to follow.
    // For the bytes C3 A9 it leaves 3, and 3 << 6 | 0x29 is U+00E9.
    char32_t character = lead & (0x3F >> continuation->count);
    for (int taken = 0; taken < continuation->count; ++taken) {
        // At the end of the text 0 stands in for the next byte; it is below every allowed range,
        // so a sequence cut short also reads as U+FFFD.
        const auto next = text.empty() ? 0 : static_cast<unsigned char>(text.front());
        if (next < (taken == 0 ? continuation->low : 0x80) || next > (taken == 0 ? continuation->high : 0xBF))
            return U'\uFFFD';
        character = character << 6 | (next & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

bool IsSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

size_t EditDistance(std::string_view from, std::string_view to) {
    // One row of the Levenshtein table is enough: row[n] is the number of edits from the part of
    // `from` read so far to the first n bytes of `to`. It starts as 0, 1, 2 and so on, the cost of
    // inserting n bytes.
    std::vector<size_t> row(to.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : from) {
        // The diagonal keeps the previous row's value to the left, which the loop is about to
        // overwrite. From "ab" to "b" the row goes from 0 1 to 1 1 and then 2 1, so the distance
        // is 1.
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
    // Negative zero compares equal to 0 and so takes the first branch.
    return number == 0 ? "0" : fmt::to_string(number);
}

std::string ToText(double number) {
    return number == 0 ? "0" : fmt::to_string(number);
}

std::string ToText(Color color) {
    // Saturating first keeps each channel within two hex digits. The orange of NamedColor has 0.65
    // for green, which is 165.75 of 255 and rounds to A6.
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

ForcedNumber<int> ForceParseInt(std::string_view text) {
    return ForceParseNumber<int>(text);
}

ForcedNumber<float> ForceParseFloat(std::string_view text, char decimal, char group) {
    return ForceParseNumber<float>(WithPointForDecimal(text, decimal, group));
}

ForcedNumber<double> ForceParseDouble(std::string_view text, char decimal, char group) {
    return ForceParseNumber<double>(WithPointForDecimal(text, decimal, group));
}

std::optional<Color> ParseColor(std::string_view text) {
    // A trailing percentage scales the alpha of the colour before it: "red 50%" splits into "red"
    // and " 50" and gives an alpha of 0.5. Since the front part is parsed by this same function,
    // "red 50% 50%" gives 0.25.
    if (const size_t blank = text.rfind(' '); blank != text.npos && text.ends_with('%')) {
        const std::optional<Color> color = ParseColor(text.substr(0, blank));
        const std::optional<float> percent = ParseFloat(text.substr(blank, text.size() - blank - 1));
        return color && percent ? std::optional(color->WithAlpha(color->a * *percent / 100)) : std::nullopt;
    }
    if (!text.starts_with('#'))
        return NamedColor(text);

    const std::optional<uint32_t> digits = ParseNumber<uint32_t>(text.substr(1), 16);
    // The length is checked as well, since "#FFF" is a valid hex number but has too few digits for
    // a colour.
    if (!digits || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    // Six digits get an opaque alpha appended, so "#FF8000" becomes 0xFF8000FF and both forms are
    // unpacked alike.
    const uint32_t rgba = text.size() == 7 ? *digits << 8 | 0xFF : *digits;
    return Color::From(Vec4(rgba >> 24, rgba >> 16 & 0xFF, rgba >> 8 & 0xFF, rgba & 0xFF) / 255.0f);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    // In a text of blanks alone nothing is found, and the minimum turns npos into the full length,
    // which leaves an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    // For an empty view the search gives npos, and adding 1 wraps it to 0. The result points into
    // the caller's text and must not outlive it.
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    // The pieces are views into the caller's text. There is always one more than there are
    // separators: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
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
    // An empty `wanted` would match at the front forever, so it replaces nothing. Replacements are
    // not searched again: replacing "aa" by "a" in "aaa" gives "aa".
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
        // Counts the bytes after the lead. U+20AC needs two: the lead is 0xE0 | 2, then come 0x80
        // | 0x02 and 0x80 | 0x2C, which makes E2 82 AC.
        int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        text += static_cast<char>(leadMarks[following] | character >> 6 * following);
        while (following-- > 0)
            text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
    }
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t character : ToCharacters(text)) {
        // ToCharacters yields no surrogates, so a character below 0x10000 can stand as a single
        // unit.
        if (character < 0x10000) {
            units += static_cast<char16_t>(character);
            continue;
        }
        // The 20 bits left after subtracting 0x10000 are split in two halves: U+1F600 leaves
        // 0xF600, which gives D83D and DE00.
        units += static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
        units += static_cast<char16_t>(0xDC00 + ((character - 0x10000) & 0x3FF));
    }
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::u32string characters;
    for (size_t at = 0; at < units.size(); ++at) {
        const char32_t unit = units[at];
        // Past the end 0 is used, which is no low surrogate, so a high one in last place counts as
        // unpaired.
        const char32_t next = at + 1 < units.size() ? units[at + 1] : 0;
        if (unit >= 0xD800 && unit <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF) {
            characters += 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00);
            // The pair took two units, and the loop itself steps over only one.
            ++at;
        } else {
            characters += IsSurrogate(unit) ? U'\uFFFD' : unit;
        }
    }
    return FromCharacters(characters);
}

int CharacterCount(std::string_view text) {
    // Counts code points, not bytes or visible glyphs: a letter followed by a combining accent
    // counts as two.
    return static_cast<int>(ToCharacters(text).size());
}

std::string NearestName(std::string_view name, const std::vector<std::string>& candidates) {
    const auto distance = [&](const std::string& candidate) { return EditDistance(ToLower(name), ToLower(candidate)); };
    // Case is ignored, and among equally near candidates the first one wins.
    return candidates.empty() ? "" : std::ranges::min(candidates, {}, distance);
}

} // namespace engine
