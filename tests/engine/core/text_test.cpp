/*
 * Tests the conversion between UTF-8 and UTF-16 and the strict parsing of numbers. Each test runs
 * a table of inputs with their expected results, where damaged text turns into replacement
 * characters and a refused number gives 0 with an error text.
 */
#include "engine/core/text.h"

#include <climits>
#include <gmock/gmock.h>

using namespace engine;

namespace {

TEST(Utf16, TakesCharactersPastTheBasicPlaneAsSurrogatePairs) {
    // The bus is U+1F68C. Less 0x10000 that leaves 0xF68C, whose upper ten bits, 0x3D, go into
    // 0xD83D and whose lower ten, 0x28C, into 0xDE8C. The last row is the highest code point there
    // is.
    for (auto [text, units] : std::vector<std::pair<std::string, std::u16string>>{
             {"", u""},
             {"a b", u"a b"},
             {"né金", u"n\u00E9\u91D1"},
             {"🚌", {0xD83D, 0xDE8C}},
             {"\xF4\x8F\xBF\xBF", {0xDBFF, 0xDFFF}},
         }) {
        EXPECT_EQ(ToUtf16(text), units) << text;
        EXPECT_EQ(FromUtf16(units), text) << text;
    }
}

TEST(Utf16, ReadsEachDamagedSequenceAsAReplacement) {
    // A sequence that is only cut short counts as one replacement: E2 82 is a valid beginning.
    // Where the second byte can't follow the first, each byte is replaced by itself, so ED A0 80
    // gives three. A sound character after the damage is kept.
    for (auto [bytes, units] : std::vector<std::pair<std::string, std::u16string>>{
             {"\xE9x", u"\uFFFDx"},
             {"\xC0\xAF", u"\uFFFD\uFFFD"},                     // an overlong "/"
             {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},           // a surrogate written as UTF-8
             {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // past U+10FFFF
             {"\xE2\x82", u"\uFFFD"},                           // cut short
             {"\xE2\x82!", u"\uFFFD!"},
         })
        EXPECT_EQ(ToUtf16(bytes), units);
}

TEST(Utf16, WritesALoneSurrogateAsTheReplacementCharacter) {
    // The order matters: a low unit before a high one makes two lone surrogates, and of two high
    // units only the second pairs with the low one behind it. One literal is split in two because
    // the letter a would otherwise be read as a further hex digit.
    for (auto [units, text] : std::vector<std::pair<std::u16string, std::string>>{
             {{0xD83D}, "\xEF\xBF\xBD"},
             {{0xDE8C, 'a'},
              "\xEF\xBF\xBD"
              "a"},
             {{0xDE8C, 0xD83D}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
             {{'a', 0xD83D, 0xD83D, 0xDE8C}, "a\xEF\xBF\xBD🚌"},
         })
        EXPECT_EQ(FromUtf16(units), text);
}

TEST(ForceParseInt, TakesOnlyADecimalIntegerInRange) {
    struct Case {
        std::string_view text;
        int value;
        bool parsed;
    };
    // Blanks around the number and one sign are allowed, but no blank inside, no second sign, no
    // fraction and no hex. Both ends of the int range pass, and one past the upper end is refused
    // rather than wrapped.
    for (const auto [text, value, parsed] : {
             Case{"42", 42, true},
             Case{" -7\t", -7, true},
             Case{"+3", 3, true},
             Case{"2147483647", INT_MAX, true},
             Case{"-2147483648", INT_MIN, true},
             Case{"2147483648", 0, false},
             Case{"99999999999999999999", 0, false},
             Case{"4.5", 0, false},
             Case{"0x1A", 0, false},
             Case{"1 2", 0, false},
             Case{"+-1", 0, false},
             Case{"", 0, false},
             Case{"-", 0, false},
         }) {
        const ForcedNumber<int> number = ForceParseInt(text);
        EXPECT_EQ(number.value, value) << text;
        // An empty error text is the sign of success; the value alone can't tell a refusal from a
        // real 0.
        EXPECT_EQ(number.error.empty(), parsed) << text;
    }
}

TEST(ForceParseFloat, ReadsTheDevicesSeparatorsAndRefusesWhatIsNotFinite) {
    struct Case {
        std::string_view text;
        char decimal, group;
        double value;
        bool parsed;
    };
    // Group characters are dropped, so "4.5" with a comma as decimal and a dot as group reads as
    // 45, while with a blank as group the dot is refused. A group character after the decimal one
    // is refused as well. In these rows '\0' stands for no grouping.
    for (const auto [text, decimal, group, value, parsed] : {
             Case{"4.5", '.', ',', 4.5, true},
             Case{"4.5", ',', '.', 45, true},
             Case{"4.5", ',', ' ', 0, false},
             Case{"4,5", ',', ' ', 4.5, true},
             Case{"1 234,5", ',', ' ', 1234.5, true},
             Case{"1,234.5", '.', ',', 1234.5, true},
             Case{"1.5,5", '.', ',', 0, false},
             Case{" -2.5e3 ", '.', '\0', -2500, true},
             Case{"+.25", '.', '\0', 0.25, true},
             Case{"1e39", '.', '\0', 0, false},
             Case{"inf", '.', '\0', 0, false},
             Case{"-infinity", '.', '\0', 0, false},
             Case{"nan", '.', '\0', 0, false},
             Case{"", '.', '\0', 0, false},
             Case{"4.5f", '.', '\0', 0, false},
         }) {
        const ForcedNumber<float> number = ForceParseFloat(text, decimal, group);
        // The value is narrowed to float first, as the parser's result is one.
        EXPECT_FLOAT_EQ(number.value, float(value)) << text;
        EXPECT_EQ(number.error.empty(), parsed) << text << " " << number.error;
    }
    // 1e39 is beyond the largest float, about 3.4e38, and was refused above, but a double holds
    // it. 1e400 is too large for a double as well.
    EXPECT_EQ(ForceParseDouble("1e39").value, 1e39);
    EXPECT_EQ(ForceParseDouble("1e400").value, 0);
    EXPECT_EQ(ForceParseDouble("1e400").error, "the number is out of range");
}

} // namespace
