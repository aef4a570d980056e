/*
 * Checks the media that MakeMedia builds for each kind by decoding the bytes instead of comparing
 * them with stored files. Picture sizes are read straight from the PNG and JPEG headers, while
 * clips go through a temporary file into libavformat. The tests also check that another name gives
 * other bytes, and that a script's word leads to its kind.
 */
#include "promotion/server/media_kinds.h"

#include "support/folders.h"

#include <fstream>
#include <gmock/gmock.h>

extern "C" {
#include <libavformat/avformat.h>
}

using namespace promotion_server;

namespace {

// The caller must leave four bytes from the offset on, as nothing here checks the length. The cast
// to unsigned char keeps bytes from 0x80 up from extending their sign into the higher bits.
uint32_t BigEndian(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

/// The width and height in a JPEG file's frame header.
std::pair<int, int> JpegSize(std::string_view bytes) {
    const size_t frame = bytes.find("\xFF\xC0");
    if (frame == std::string_view::npos)
        return {0, 0};
    // Two marker bytes, two of length and one of precision come before the sizes, hence the 5.
    // Height comes first, so 64 by 64 reads as 0x00400040 with the width in the low half.
    const uint32_t sizes = BigEndian(bytes, frame + 5);
    return {static_cast<int>(sizes & 0xFFFF), static_cast<int>(sizes >> 16)};
}

struct Clip {
    int width = 0, height = 0;
    bool hasSound = false;
    double seconds = 0;
};

Clip ReadClip(const std::string& bytes) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Write("clip.mp4", bytes);
    AVFormatContext* format = nullptr;
    Clip clip;
    // A file that does not open leaves the zeros of Clip, which the size checks then report.
    if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) != 0)
        return clip;
    if (avformat_find_stream_info(format, nullptr) >= 0) {
        for (unsigned i = 0; i < format->nb_streams; ++i) {
            const AVCodecParameters* stream = format->streams[i]->codecpar;
            if (stream->codec_type == AVMEDIA_TYPE_VIDEO)
                clip.width = stream->width, clip.height = stream->height;
            clip.hasSound |= stream->codec_type == AVMEDIA_TYPE_AUDIO;
        }
        // The duration counts in units of AV_TIME_BASE, so 2000000 becomes 2.0 seconds.
        clip.seconds = static_cast<double>(format->duration) / AV_TIME_BASE;
    }
    avformat_close_input(&format);
    return clip;
}

TEST(MakeMedia, GivesPicturesOfTheirSizeAndOtherBytesForEveryName) {
    const ServedMedia png = MakeMedia(MediaKind::Png, "a.png");
    ASSERT_TRUE(png.bytes.starts_with("\x89PNG\r\n\x1A\n"));
    // The width follows the 8 signature bytes and the first chunk's 4 of length and 4 of type; the
    // height is next, at 20.
    EXPECT_EQ(BigEndian(png.bytes, 16), 64u);
    EXPECT_EQ(BigEndian(png.bytes, 20), 64u);
    EXPECT_NE(MakeMedia(MediaKind::Png, "b.png").bytes, png.bytes);

    const ServedMedia jpeg = MakeMedia(MediaKind::Jpg, "a.jpg");
    EXPECT_EQ(jpeg.contentType, "image/jpeg");
    EXPECT_EQ(JpegSize(jpeg.bytes), std::pair(64, 64));
    EXPECT_NE(MakeMedia(MediaKind::Jpg, "b.jpg").bytes, jpeg.bytes);
}

TEST(MakeMedia, GivesClipsOfTwoSecondsWithSound) {
    for (const auto& [kind, width, height] : {std::tuple{MediaKind::Mp4, 160, 90}, {MediaKind::Mp4Tall, 90, 160}}) {
        const Clip clip = ReadClip(MakeMedia(kind, "v.mp4").bytes);
        EXPECT_EQ(clip.width, width);
        EXPECT_EQ(clip.height, height);
        EXPECT_TRUE(clip.hasSound);
        EXPECT_NEAR(clip.seconds, 2, 0.1);
    }
    EXPECT_NE(MakeMedia(MediaKind::Mp4, "v.mp4").bytes, MakeMedia(MediaKind::Mp4, "w.mp4").bytes);
}

TEST(MakeMedia, GivesJunkAndExpiredAddresses) {
    const ServedMedia junk = MakeMedia(MediaKind::Junk, "j.png");
    EXPECT_EQ(junk.status, 200);
    EXPECT_FALSE(junk.bytes.starts_with("\x89PNG"));
    // A pair of zeros is JpegSize's answer for bytes without a frame marker.
    EXPECT_EQ(JpegSize(junk.bytes), std::pair(0, 0));

    const ServedMedia expired = MakeMedia(MediaKind::Expired, "e.png");
    EXPECT_EQ(expired.status, 403);
    EXPECT_THAT(expired.bytes, testing::HasSubstr("<Expires>"));
}

TEST(MediaKindNamed, KnowsTheScriptsWords) {
    for (const std::string& name : MediaKindNames())
        EXPECT_TRUE(MediaKindNamed(name)) << name;
    EXPECT_EQ(MediaKindNamed("mp4-tall"), MediaKind::Mp4Tall);
    EXPECT_FALSE(MediaKindNamed("gif"));
}

} // namespace
