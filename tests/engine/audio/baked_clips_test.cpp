/*
 * Measures the audio clips in the content folder for loudness, peak, offset and clicks, and checks
 * that the radio has enough music. Each clip is loaded by its file's name, its samples are read
 * from the sound file itself, and its description decides whether it is judged as a loop or as a
 * sound that plays once.
 */
#include "engine/audio/sound_bank.h"
#include "support/engine_test.h"

#include <sndfile.hh>

using namespace engine;

namespace {

using BakedClips = EngineTest;

/// The first channel.
std::vector<float> SamplesOf(const AudioClip& clip) {
    SndfileHandle file(clip.file.c_str());
    std::vector<float> samples(file.frames() * file.channels());
    file.read(samples.data(), samples.size());
    // Channels are interleaved, so in stereo frame 3 is taken from sample 6. Working in place is
    // possible because the source index is never below the target's.
    for (sf_count_t frame = 0; frame < file.frames(); ++frame)
        samples[frame] = samples[frame * file.channels()];
    samples.resize(file.frames());
    return samples;
}

float Decibels(double energy, size_t count) {
    // The energy is a sum of squares, hence 10 and not 20: a steady 0.1 gives a mean of 0.01, or
    // -20 dB. Pure silence gives minus infinity and so fails the lower limit.
    return 10 * std::log10(energy / count);
}

/// How far a sample lies off the line through its neighbours, taking the samples as a circle.
float KinkAt(const std::vector<float>& samples, size_t index) {
    const size_t count = samples.size();
    // Adding count before subtracting 1 keeps index 0 from going below zero; its left neighbour is
    // the last sample.
    return std::abs(samples[(index + count - 1) % count] - 2 * samples[index] + samples[(index + 1) % count]);
}

void ExpectSeamless(const std::vector<float>& samples) {
    constexpr size_t surroundings = 200;
    // The floor keeps a nearly silent clip from being held to a limit of almost zero. The seam's
    // own two samples are left out of the usual value, and the clip must have at least 200 samples
    // for the indices to hold.
    float usual = 0.001f;
    for (size_t offset = 1; offset < surroundings; ++offset)
        usual = std::max({usual, KinkAt(samples, offset), KinkAt(samples, samples.size() - 1 - offset)});
    EXPECT_LT(std::max(KinkAt(samples, 0), KinkAt(samples, samples.size() - 1)), usual * 1.5f);
}

TEST_F(BakedClips, AreBalancedAndNeitherClipNorClick) {
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder() / "content/audio")) {
        if (entry.is_directory())
            continue;
        SCOPED_TRACE(entry.path());
        const Asset<AudioClip> clip = Resources::Load<AudioClip>(entry.path().stem().string());
        ASSERT_TRUE(clip);
        const std::vector<float> samples = SamplesOf(*clip);

        double sum = 0, energy = 0;
        float peak = 0;
        for (const float sample : samples) {
            sum += sample;
            energy += sample * sample;
            peak = std::max(peak, std::abs(sample));
        }
        EXPECT_LT(peak, 0.9f);
        // A mean away from zero would make the sound jump when it starts or stops.
        EXPECT_LT(std::abs(sum / samples.size()), 0.005);
        EXPECT_THAT(Decibels(energy, samples.size()), testing::AllOf(testing::Gt(-38), testing::Lt(-14)));

        // A loop has to join its own beginning smoothly; any other clip has to start and end at
        // silence.
        if (Node::ReadFile(entry.path()).Find("loop"))
            ExpectSeamless(samples);
        else
            EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.001f);
        ++count;
    }
    // An empty folder would otherwise pass unnoticed.
    EXPECT_GT(count, 0);
}

TEST_F(BakedClips, GiveTheRadioSeveralLongTracks) {
    const Playlist* radio = SoundBank::FindPlaylist("InGame");
    ASSERT_TRUE(radio);
    EXPECT_GE(radio->clips.size(), 3u);
    for (const Asset<AudioClip>& track : radio->clips)
        EXPECT_GE(track->length, 60) << track->path;
}

} // namespace
