/*
 * Feeds playbacks to Speakers and measures what a loopback OpenAL device mixes. Its time advances
 * only when a test renders samples, so results don't depend on the machine's speed. Hear hands
 * over the wanted playbacks and renders the next tenth of a second. The define must come before
 * alext.h, which declares the extension functions only when it is set.
 */
#define AL_ALEXT_PROTOTYPES
#include "engine/audio/device/speakers.h"
#include "support/engine_test.h"

#include <AL/alext.h>

using namespace engine;

namespace {

/// Real OpenAL, mixing into memory.
struct SpeakersTest : EngineTest {
    static constexpr int rate = 44100;
    static constexpr ALCint format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate, 0};

    /// The root mean square, left and right, of the next tenth of a second.
    Vec2 Hear(const std::vector<Playback>& playbacks) {
        speakers.Follow(playbacks);
        // Each Vec2 holds one stereo frame of floats, the layout that format asks for.
        std::vector<Vec2> frames(rate / 10);
        alcRenderSamplesSOFT(device, frames.data(), frames.size());

        Vec2 energy(0);
        for (const Vec2 frame : frames)
            energy += frame * frame;
        return glm::sqrt(energy / static_cast<float>(frames.size()));
    }

    // Declared before speakers, which is built from it.
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    Speakers speakers{device, format};
    Playback engineNote{.take = 1, .clip = Resources::Load<AudioClip>("Engine_Load")}; // 2.4 s, at an even level
};

TEST_F(SpeakersTest, StreamALoopWithoutAGapUntilItIsNoLongerWanted) {
    engineNote.loop = true;
    const float level = Hear({engineNote}).x;
    ASSERT_GT(level, 0.05f);
    // Six seconds take the 2.4-second clip round twice, so a gap at the seam would show as a drop
    // in level.
    for (int tenth = 0; tenth < 60; ++tenth)
        ASSERT_NEAR(Hear({engineNote}).x, level, level * 0.25f) << tenth;

    // This tenth may still hold the end of the sound; only the next must be silent.
    Hear({});
    EXPECT_LT(Hear({}).x, 0.0001f);
}

TEST_F(SpeakersTest, PlayAClipOnceFromItsTimeOnItsSide) {
    engineNote.time = 2;
    engineNote.pan = 1;
    const Vec2 heard = Hear({engineNote});
    EXPECT_GT(heard.y, 0.05f + 3 * heard.x);

    // From 2 seconds on, 0.4 are left. Five tenths are rendered before the last check, so the clip
    // has ended.
    for (int tenth = 0; tenth < 4; ++tenth)
        Hear({engineNote});
    EXPECT_LT(Hear({engineNote}).y, 0.001f);
}

TEST_F(SpeakersTest, PlayOnAfterAFrameSoLongThatTheyRanDry) {
    engineNote.loop = true;
    Hear({engineNote});
    std::vector<Vec2> stall(3 * rate);
    // Renders 3 seconds without a call to Follow, so no new samples are supplied meanwhile.
    alcRenderSamplesSOFT(device, stall.data(), stall.size());
    EXPECT_GT(Hear({engineNote}).x, 0.05f);
}

TEST_F(SpeakersTest, PlayAClipMadeInMemoryFromItsTime) {
    SoundSamples tone{{}, 2, rate};
    for (int frame = 0; frame < rate; ++frame) {
        // Half a second of tone, then silence. An amplitude of 16000 is about 0.49 of full scale,
        // or 0.35 as a root mean square, well above the 0.2 expected.
        const auto sample = static_cast<int16_t>(frame < rate / 2 ? 16000 * std::sin(frame * 0.06) : 0);
        tone.samples.insert(tone.samples.end(), {sample, sample});
    }
    Playback memory{.take = 2, .clip = AudioClip::Of(std::move(tone))};
    ASSERT_TRUE(memory.clip);
    EXPECT_FLOAT_EQ(memory.clip->length, 1);
    EXPECT_GT(Hear({memory}).x, 0.2f);

    // A new take number makes this a separate playback with its own starting time. Its first tenth
    // may still carry the end of the previous take.
    memory.take = 3;
    memory.time = 0.6f; // where it is silent
    Hear({memory});
    EXPECT_LT(Hear({memory}).x, 0.001f);
}

} // namespace
