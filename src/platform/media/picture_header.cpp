/*
 * Reads a picture's kind and size from its leading bytes, so that no pixels are decoded. PNG is
 * tried first, and bytes without its signature go on to the JPEG walk; bytes that fit neither give
 * none.
 */
#include "platform/media/picture_header.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

uint32_t BigEndian(std::span<const uint8_t> bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t i = 0; i < count; ++i)
        value = value << 8 | bytes[at + i];
    return value;
}

std::optional<PictureHeader> PngHeader(std::span<const uint8_t> bytes) {
    constexpr std::array<uint8_t, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    constexpr size_t sizeAt = 16; // past the signature, the chunk's length and "IHDR"
    constexpr std::string_view header = "IHDR";
    // The size test comes first because the comparisons and reads below it reach up to byte 23.
    if (bytes.size() < sizeAt + 8 || !std::equal(signature.begin(), signature.end(), bytes.begin()) ||
        !std::equal(header.begin(), header.end(), bytes.begin() + 12))
        return std::nullopt;
    return PictureHeader{"png", {BigEndian(bytes, sizeAt, 4), BigEndian(bytes, sizeAt + 4, 4)}};
}

/// Walks the JPEG's segments to the first frame header, which holds its size.
std::optional<PictureHeader> JpegHeader(std::span<const uint8_t> bytes) {
    if (bytes.size() < 4 || bytes[0] != 0xff || bytes[1] != 0xd8)
        return std::nullopt;

    for (size_t at = 2; at + 9 <= bytes.size();) {
        if (bytes[at] != 0xff)
            return std::nullopt;
        const uint8_t marker = bytes[at + 1];
        // 0xc4, 0xc8 and 0xcc lie in the frame range but mark no frame.
        const bool isFrame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        // Height comes before width in a frame header, hence the later offset first.
        if (isFrame)
            return PictureHeader{"jpeg", {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)}};
        // The length counts its own two bytes but not the marker's: from 2, a length of 16 leads
        // to 20. Even a length of 0 moves on by 2, so the walk ends.
        at += 2 + BigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

} // namespace

std::optional<PictureHeader> ReadPictureHeader(std::span<const uint8_t> bytes) {
    if (auto png = PngHeader(bytes))
        return png;
    return JpegHeader(bytes);
}

} // namespace platform
