/*
 * Feeds encoded pictures to the decoder and checks the image or the reason for refusal that comes
 * back. Good pictures are encoded in memory with stb_image_write, so no picture files are needed.
 * Bad ones are literal bytes, or good ones that were cut short or had the size in their header
 * rewritten.
 */
#include "platform/media/pictures.h"

#include <gmock/gmock.h>
#include <stb/stb_image_write.h>

using namespace platform;
using engine::Image;
using engine::PackedColor;
using testing::HasSubstr;

namespace {

using Bytes = std::vector<uint8_t>;

// stb passes its output on in pieces through an untyped context, so each call has to add to what
// is there. The context must point to a Bytes.
void Append(void* bytes, void* data, int size) {
    const auto* start = static_cast<const uint8_t*>(data);
    static_cast<Bytes*>(bytes)->insert(static_cast<Bytes*>(bytes)->end(), start, start + size);
}

/// Three by two, every pixel of its own colour and opacity.
Image Sample() {
    return {
        .size = {3, 2},
        .pixels = {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}, {10, 20, 30, 40}, {1, 2, 3, 4}, {9, 9, 9, 9}}};
}

Bytes Png(const Image& image) {
    Bytes bytes;
    // The final 0 is the row stride, which makes stb take the rows as closely packed.
    stbi_write_png_to_func(Append, &bytes, image.size.x, image.size.y, 4, image.pixels.data(), 0);
    return bytes;
}

/// A flat colour, which survives the loss of the encoding nearly unchanged.
Bytes Jpeg(int width, int height, PackedColor color) {
    // The count is multiplied as size_t, so large sides do not overflow an int.
    const Image flat{.size = {width, height}, .pixels = std::vector<PackedColor>(size_t(width) * height, color)};
    Bytes bytes;
    stbi_write_jpg_to_func(Append, &bytes, width, height, 4, flat.pixels.data(), 95);
    return bytes;
}

// The CRC-32 that PNG uses, worked out bit by bit. The term 0 - (crc & 1) is all ones when the
// lowest bit is set and zero otherwise, so it mixes the polynomial in without a branch.
uint32_t Crc(const uint8_t* bytes, size_t size) {
    uint32_t crc = 0xFFFFFFFF;
    for (size_t at = 0; at < size; ++at) {
        crc ^= bytes[at];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// Writes the lowest bytes of the value, highest first: 4097 in 4 bytes becomes 0, 0, 16, 1.
void PutBigEndian(uint8_t* at, uint32_t value, int size) {
    for (int index = 0; index < size; ++index)
        at[index] = static_cast<uint8_t>(value >> (8 * (size - 1 - index)));
}

/// The PNG as it stands but for the size its header declares, with the header's checksum made right again.
Bytes DeclaringPng(Bytes png, uint32_t width, uint32_t height) {
    // The signature, then the header chunk: its length, "IHDR", width, height, ..., its checksum.
    constexpr size_t header = 8 + 4, data = header + 4, crc = data + 13;
    PutBigEndian(&png[data], width, 4);
    PutBigEndian(&png[data + 4], height, 4);
    // The checksum covers the chunk's type and its 13 data bytes but not its length, so it runs
    // over 17 bytes and has to come after both sizes are written. With a stale checksum the
    // picture could be refused for that and not for its size.
    PutBigEndian(&png[crc], Crc(&png[header], 4 + 13), 4);
    return png;
}

/// The JPEG as it stands but for the size that its frame declares.
Bytes DeclaringJpeg(Bytes jpeg, uint16_t width, uint16_t height) {
    // The search begins behind the two bytes of the start marker. The bound keeps the last byte
    // written, at + 8, inside the data.
    for (size_t at = 2; at + 9 < jpeg.size(); ++at)
        if (jpeg[at] == 0xFF && jpeg[at + 1] >= 0xC0 && jpeg[at + 1] <= 0xC2) {
            // Marker, length, precision, then height and width.
            PutBigEndian(&jpeg[at + 5], height, 2);
            PutBigEndian(&jpeg[at + 7], width, 2);
            return jpeg;
        }
    ADD_FAILURE() << "the JPEG has no frame";
    return jpeg;
}

// Keeps the leading share of the bytes, rounded down; a share lies between 0 and 1.
Bytes Cut(Bytes bytes, double share) {
    bytes.resize(size_t(double(bytes.size()) * share));
    return bytes;
}

TEST(DecodePicture, KeepsAPngsSizeAndEveryPixelWithItsAlpha) {
    std::string error;
    const std::optional<Image> image = DecodePicture(Png(Sample()), error);

    ASSERT_TRUE(image) << error;
    EXPECT_EQ(error, "");
    EXPECT_EQ(image->size, Sample().size);
    // One pixel of the sample is blue at opacity 0, so a decoder that multiplied colours by their
    // opacity would fail here.
    EXPECT_EQ(image->pixels, Sample().pixels);
}

TEST(DecodePicture, ReadsAJpegAtItsSizeAndOpaque) {
    std::string error;
    const std::optional<Image> image = DecodePicture(Jpeg(40, 24, {200, 40, 90, 255}), error);

    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->size, engine::Pixels(40, 24));
    for (const PackedColor pixel : image->pixels) {
        // The encoding may shift a colour by a few steps, but opacity is not stored in a JPEG and
        // must come out as exactly 255.
        EXPECT_NEAR(pixel.r, 200, 4);
        EXPECT_NEAR(pixel.g, 40, 4);
        EXPECT_NEAR(pixel.b, 90, 4);
        EXPECT_EQ(pixel.a, 255);
    }
}

TEST(DecodePicture, RefusesBytesThatAreNoWholePictureOfAFairSize) {
    const Bytes png = Png(Sample()), jpeg = Jpeg(64, 64, {1, 2, 3, 255});
    const Bytes pngSignature(png.begin(), png.begin() + 8);
    struct Case {
        std::string_view what;
        Bytes bytes;
        std::string_view reason;
    };
    // The reason tells which check refused the bytes. A width of 4097 is one past the limit and is
    // refused for its size, while a height of 0 is refused as a faulty JPEG.
    for (const auto& [what, bytes, reason] : {
             Case{"nothing", {}, "neither"},
             Case{"junk", {'G', 'I', 'F', '8', '9', 'a', 0, 1}, "neither"},
             Case{"a PNG signature alone", pngSignature, "PNG"},
             Case{"a PNG cut short", Cut(png, 0.6), "PNG"},
             Case{"a JPEG cut short", Cut(jpeg, 0.5), "JPEG"},
             Case{"a JPEG's start alone", {0xFF, 0xD8, 0xFF}, "JPEG"},
             Case{"a PNG wider than allowed", DeclaringPng(png, maxPictureSide + 1, 2), "more than 4096"},
             Case{"a PNG of a billion rows", DeclaringPng(png, 3, 1'000'000'000), "PNG"},
             Case{"a JPEG of 60000 x 60000", DeclaringJpeg(jpeg, 60000, 60000), "more than 4096"},
             Case{"a JPEG of no height", DeclaringJpeg(jpeg, 64, 0), "JPEG"},
         }) {
        std::string error;
        EXPECT_FALSE(DecodePicture(bytes, error)) << what;
        EXPECT_THAT(error, HasSubstr(reason)) << what;
    }
}

} // namespace
