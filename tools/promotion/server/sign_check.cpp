/*
 * Works out the sign that a request should carry. SortedSignText joins body, timestamp and secret
 * with nothing between them, decodes the bytes to code points, splits those into UTF-16 units,
 * drops the blanks, sorts and encodes the outcome; ExpectedSign hashes it. No state is kept
 * between calls. IsTimestamp stands apart: neither of the others checks the form of the timestamp.
 */
#include "promotion/server/sign_check.h"

#include "promotion/server/digest.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace promotion_server {
namespace {

constexpr char32_t replacement = 0xFFFD;
constexpr char16_t blank = 0x20;

/// The length of the sequence that a first byte begins, and the bits that it carries; 0 for a byte that begins none.
std::pair<int, char32_t> Lead(unsigned char byte) {
    if (byte < 0x80)
        return {1, byte};
    // 0xC0 and 0xC1 are left out because they could begin nothing but overlong forms of ASCII.
    // Continuation bytes, 0x80 to 0xBF, fall through to the last return.
    if (byte >= 0xC2 && byte < 0xE0)
        return {2, byte & 0x1Fu};
    if (byte >= 0xE0 && byte < 0xF0)
        return {3, byte & 0x0Fu};
    if (byte >= 0xF0 && byte < 0xF5)
        return {4, byte & 0x07u};
    return {0, 0};
}

bool IsAllowed(char32_t point, int length) {
    // The smallest point for a sequence of each length, which turns away overlong forms: E0 80 80
    // decodes to 0 with length 3, and 0 is below 0x800. Index 0 is a filler, as NextCharacter
    // rules out length 0 first.
    constexpr std::array<char32_t, 5> smallest{0, 0, 0x80, 0x800, 0x10000};
    return point >= smallest[length] && point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
}

/// The next character of UTF-8 text, moving `at` past it. A damaged sequence gives U+FFFD for its first byte only.
char32_t NextCharacter(std::string_view text, size_t& at) {
    const auto [length, bits] = Lead(static_cast<unsigned char>(text[at]));
    char32_t point = bits;
    int taken = 1;
    for (; length > 0 && taken < length && at + taken < text.size(); ++taken) {
        const auto byte = static_cast<unsigned char>(text[at + taken]);
        if ((byte & 0xC0) != 0x80)
            break;
        point = point << 6 | (byte & 0x3Fu);
    }
    // A sequence cut short moves on by one byte, so that what follows is read afresh: E2 41 gives
    // U+FFFD and then "A".
    if (length == 0 || taken != length || !IsAllowed(point, length)) {
        ++at;
        return replacement;
    }
    at += length;
    return point;
}

void AppendUnits(std::u16string& units, char32_t point) {
    if (point < 0x10000) {
        units.push_back(static_cast<char16_t>(point));
        return;
    }
    // For example, U+1F600 leaves 0xF600, which becomes D83D and DE00.
    point -= 0x10000;
    units.push_back(static_cast<char16_t>(0xD800 + (point >> 10)));
    units.push_back(static_cast<char16_t>(0xDC00 + (point & 0x3FF)));
}

void AppendUtf8(std::string& text, char32_t point) {
    const auto add = [&](char32_t bits) { text.push_back(static_cast<char>(bits)); };
    if (point < 0x80) {
        add(point);
    } else if (point < 0x800) {
        add(0xC0 | point >> 6);
        add(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        add(0xE0 | point >> 12);
        add(0x80 | (point >> 6 & 0x3F));
        add(0x80 | (point & 0x3F));
    } else {
        add(0xF0 | point >> 18);
        add(0x80 | (point >> 12 & 0x3F));
        add(0x80 | (point >> 6 & 0x3F));
        add(0x80 | (point & 0x3F));
    }
}

bool IsHigh(char16_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}
bool IsLow(char16_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

std::string FromUnits(const std::u16string& units) {
    std::string text;
    for (size_t at = 0; at < units.size(); ++at) {
        const char16_t unit = units[at];
        // Sorting puts high surrogates before low ones, so pairs are seldom the ones of the input:
        // two U+1F600 sort to D83D D83D DE00 DE00, which is written as U+FFFD, U+1F600, U+FFFD.
        if (IsHigh(unit) && at + 1 < units.size() && IsLow(units[at + 1]))
            AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (units[++at] - 0xDC00));
        else
            AppendUtf8(text, IsHigh(unit) || IsLow(unit) ? replacement : unit);
    }
    return text;
}

} // namespace

std::string SortedSignText(std::string_view body, std::string_view timestamp, std::string_view secret) {
    const std::string whole = fmt::format("{}{}{}", body, timestamp, secret);
    std::u16string units;
    for (size_t at = 0; at < whole.size();)
        AppendUnits(units, NextCharacter(whole, at));

    std::erase(units, blank);
    std::ranges::sort(units);
    return FromUnits(units);
}

std::string ExpectedSign(std::string_view body, std::string_view timestamp, std::string_view secret) {
    return Sha1Hex(SortedSignText(body, timestamp, secret));
}

bool IsTimestamp(std::string_view text) {
    constexpr size_t digits = 13;
    return text.size() == digits && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace promotion_server
