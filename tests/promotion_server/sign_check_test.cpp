#include "promotion/server/sign_check.h"

#include <gmock/gmock.h>

using namespace promotion_server;

namespace {

// Each text below was sorted by hand, unit by unit.
TEST(SortedSignText, DropsBlanksAndSortsUtf16Units) {
    const struct {
        std::string body, timestamp, secret, sorted;
    } cases[] = {
        {"b a", "", "", "ab"},
        {R"({"k":"x y"})", "10", "s", R"(""""01:ksxy{})"},
        // Tabs and line breaks are no blanks.
        {"a\tb\n", "", "", "\t\nab"},
        // U+FF01 sorts after the surrogates of U+1F600, though its code point is the smaller.
        {"\xEF\xBC\x81", "", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80\xEF\xBC\x81"},
        // U+1F600 is D83D DE00 and U+1F48B is D83D DC8B; sorted, they are D83D D83D DC8B DE00: a lone high
        // surrogate, U+1F48B, and a lone low one.
        {"\xF0\x9F\x98\x80\xF0\x9F\x92\x8B", "", "", "\xEF\xBF\xBD\xF0\x9F\x92\x8B\xEF\xBF\xBD"},
        // A byte that begins no character reads as U+FFFD.
        {"\xFF"
         "a",
         "", "", "a\xEF\xBF\xBD"},
        {"é e", "", "", "e\xC3\xA9"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(SortedSignText(row.body, row.timestamp, row.secret), row.sorted) << row.body;
}

TEST(ExpectedSign, IsTheSha1OfTheSortedText) {
    // SHA-1 of "ab" and of the empty text.
    EXPECT_EQ(ExpectedSign("b", " ", "a"), "da23614e02469a0d7c7bd1bdab5c9c474b1904dc");
    EXPECT_EQ(ExpectedSign("   ", "", ""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    // The order of the keys does not change the sign.
    EXPECT_EQ(ExpectedSign(R"({"a":"1","b":"2"})", "1700000000000", "ff"),
              ExpectedSign(R"({"b":"2","a":"1"})", "1700000000000", "ff"));
}

TEST(IsTimestamp, WantsThirteenDigits) {
    for (const auto& [text, is] : std::vector<std::pair<std::string, bool>>{{"1700000000000", true},
                                                                            {"170000000000", false},
                                                                            {"17000000000000", false},
                                                                            {"170000000000x", false},
                                                                            {"", false}})
        EXPECT_EQ(IsTimestamp(text), is) << text;
}

} // namespace
