/*
 * Checks the SHA-1 and MD5 functions against known digests, with the SHA-1 input given both as
 * text and as raw bytes.
 */
#include "platform/crypto/digests.h"

#include <gmock/gmock.h>

using namespace platform;

namespace {

std::span<const uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

TEST(Digests, MatchTheKnownVectorsInLowerCaseHex) {
    struct Case {
        std::string_view text, sha1, md5;
    };
    // The explicit length keeps the zero byte and what follows it; without it the string would be
    // just "a". It is a named variable because the cases hold only views of their texts.
    const std::string withNul("a\0b", 3);
    for (const auto& [text, sha1, md5] : {
             Case{"", "da39a3ee5e6b4b0d3255bfef95601890afd80709", "d41d8cd98f00b204e9800998ecf8427e"},
             Case{"abc", "a9993e364706816aba3e25717850c26c9cd0d89d", "900150983cd24fb0d6963f7d28e17f72"},
             Case{"The quick brown fox jumps over the lazy dog", "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12",
                  "9e107d9d372bb6826bd81d3542a419d6"},
             Case{withNul, "4a3dec2d1f8245280855c42db0ee4239f917fdb8", "70350f6027bce3713f6b76473084309b"},
         }) {
        EXPECT_EQ(Sha1Hex(text), sha1) << text;
        EXPECT_EQ(Sha1Hex(BytesOf(text)), sha1) << text;
        EXPECT_EQ(Md5Hex(BytesOf(text)), md5) << text;
    }
}

} // namespace
