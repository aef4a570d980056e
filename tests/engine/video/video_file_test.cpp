/*
 * Decodes sample clips from the baked media folder and checks pictures, times and sound against
 * what is known of them: a bright bar that sweeps across and a steady tone. A clip is opened
 * first, with a reason given on failure, and then DecodeNext moves from picture to picture until
 * it returns false. The remaining tests feed it files that are missing, cut short or damaged.
 */
#include "engine/video/video_file.h"
#include "support/folders.h"

#include <fstream>
#include <gmock/gmock.h>
#include <ranges>

using namespace engine;

namespace {

std::filesystem::path Sample(std::string_view name = "sample.mp4") {
    return BakedFolder() / "media" / name;
}

/// Where the sweeping bar stands in a picture: the first column, along the middle row, that is bright.
int BarAt(const VideoFile& video) {
    const Pixels size = video.PictureSize();
    const auto picture = video.Picture();
    for (int x = 0; x < size.x; ++x)
        if (picture[((size.y / 2) * size.x + x) * 4] > 160)
            return x;
    return -1;
}

TEST(VideoFiles, DecodeEveryPictureOfAClipInOrderAndFromTheStartAgain) {
    std::string error;
    const auto video = VideoFile::Open(Sample(), error);
    ASSERT_TRUE(video) << error;
    EXPECT_EQ(video->PictureSize(), Pixels(160, 90));
    EXPECT_DOUBLE_EQ(video->FrameRate(), 30);
    EXPECT_EQ(video->FrameCount(), 60);
    EXPECT_NEAR(video->Length(), 2.0, 0.05);
    EXPECT_TRUE(video->HasSound());

    std::vector<double> times;
    std::vector<int> bars;
    while (video->DecodeNext()) {
        times.push_back(video->PictureTime());
        bars.push_back(BarAt(*video));
    }
    ASSERT_EQ(times.size(), 60u);
    for (size_t frame = 0; frame < times.size(); ++frame)
        EXPECT_NEAR(times[frame], frame / 30.0, 0.001) << frame;
    // Pictures with no bar, or with the bar at the left edge, are left out; the other positions
    // must not go backwards, which shows that the pictures come in order.
    EXPECT_TRUE(std::ranges::is_sorted(bars | std::views::filter([](int x) { return x > 0; })));
    EXPECT_GT(bars.back(), 120);

    ASSERT_TRUE(video->Rewind());
    // Rewind is followed by a decode before the time and picture are read, and both must match the
    // first picture of the first run.
    ASSERT_TRUE(video->DecodeNext());
    EXPECT_NEAR(video->PictureTime(), 0, 0.001);
    EXPECT_EQ(BarAt(*video), bars.front());
}

TEST(VideoFiles, KeepATallClipTall) {
    std::string error;
    const auto video = VideoFile::Open(Sample("sample_tall.mp4"), error);
    ASSERT_TRUE(video) << error;
    EXPECT_EQ(video->PictureSize(), Pixels(90, 160));
}

TEST(VideoFiles, DecodeTheSoundWholeAsStereoAtTheRateAsked) {
    std::string error;
    const auto video = VideoFile::Open(Sample(), error);
    ASSERT_TRUE(video) << error;
    // The 60 is a limit in seconds, well above the clip's length, so the whole sound comes back.
    const SoundSamples sound = video->DecodeSound(44100, 60);
    EXPECT_EQ(sound.channels, 2);
    EXPECT_EQ(sound.rate, 44100);
    // The samples alternate left and right, so a frame is two of them.
    const size_t frames = sound.samples.size() / 2;
    EXPECT_NEAR(frames / 44100.0, 2.0, 0.1);

    // The sample's one tone: 440 Hz at 0.3 of full scale, spread over both ears at half the power each.
    int crossings = 0;
    double energy = 0;
    // Starts at 1 because each left sample is compared with the one a frame earlier. The energy is
    // taken from the right one, so both ears are checked.
    for (size_t frame = 1; frame < frames; ++frame) {
        crossings += (sound.samples[2 * frame] >= 0) != (sound.samples[2 * frame - 2] >= 0);
        energy += double(sound.samples[2 * frame + 1]) * sound.samples[2 * frame + 1];
    }
    // A tone crosses zero twice in a cycle, hence 2 * 440 = 880 a second. Its effective level is
    // 0.3 / √2, and half the power per ear divides by √2 again, which leaves 0.15.
    EXPECT_NEAR(crossings / (frames / 44100.0), 880, 20);
    EXPECT_NEAR(std::sqrt(energy / frames) / 32768, 0.3 / 2, 0.02);

    // Here the limit cuts: half a second at 22050 is 11025 frames.
    EXPECT_NEAR(video->DecodeSound(22050, 0.5).samples.size() / 2, 11025u, 2u);
}

TEST(VideoFiles, RefuseWhatIsNoLocalMp4WithAReason) {
    TemporaryFolder folder;
    const std::string bytes = ReadFile(Sample());
    const auto write = [&](std::string_view name, std::string_view content) {
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before Open reads it.
        std::ofstream(folder.path / name, std::ios::binary) << content;
        return folder.path / name;
    };
    const std::filesystem::path cases[] = {
        folder.path / "missing.mp4",
        write("empty.mp4", ""),
        write("junk.mp4", std::string(5000, '\x7f')),
        write("list.mp4", "#EXTM3U\n#EXTINF:2,\n" + Sample().string() + "\nhttp://127.0.0.1:9/clip.mp4\n"),
        write("cut.mp4", bytes.substr(0, bytes.size() / 2)),
        folder.path,
    };
    for (const auto& file : cases) {
        // A new string for each file, so that a reason left from the one before cannot pass for
        // this one.
        std::string error;
        EXPECT_FALSE(VideoFile::Open(file, error)) << file;
        EXPECT_FALSE(error.empty()) << file;
    }
}

TEST(VideoFiles, PlayWhatDecodesOfAScratchedFile) {
    TemporaryFolder folder;
    std::string bytes = ReadFile(Sample());
    // Overwrite a stretch of the picture data in the middle, leaving the index whole.
    for (size_t at = bytes.size() / 3; at < bytes.size() / 3 + 2000; ++at)
        bytes[at] = static_cast<char>(at * 7);
    std::ofstream(folder.path / "scratched.mp4", std::ios::binary) << bytes;

    std::string error;
    const auto video = VideoFile::Open(folder.path / "scratched.mp4", error);
    ASSERT_TRUE(video) << error;
    int pictures = 0;
    // The limit of 1000 ends the loop even if decoding never reported an end.
    while (video->DecodeNext() && pictures < 1000)
        ++pictures;
    EXPECT_GT(pictures, 10);
    EXPECT_LE(pictures, 60);
}

} // namespace
