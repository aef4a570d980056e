/*
 * Drives single AudioSources through playing, pausing, switching off and moving. A source's own
 * clock tells how far it has played, and the mixer's list of audible playbacks tells what would be
 * heard, with gain and pan.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

struct AudioSources : EngineTest {
    /// Its clip lasts one second.
    AudioSource& MakeSource(std::string_view fields = "") {
        return Make<AudioSource>(fmt::format("components: {{AudioSource: {{clip: Indicator, {}}}}}", fields));
    }
};

TEST_F(AudioSources, PlayForTheLengthOfTheClipAtTheirPitchEvenInAPause) {
    AudioSource& once = MakeSource("playAtOnce: true, pitch: 2");
    AudioSource& looping = MakeSource("playAtOnce: true, loop: true");
    Clock::SetTimeScale(0);

    Pass(0.4);
    // At pitch 2, 0.4 seconds cover 0.8 of the clip, which therefore ends after half a second. The
    // looping source has gone round once after 1.3 seconds and stands at 0.3. The time scale of
    // zero stops neither.
    EXPECT_NEAR(once.Time(), 0.8f, 0.04f);
    Pass(0.9);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());
    EXPECT_NEAR(looping.Time(), 0.3f, 0.04f);
}

TEST_F(AudioSources, ResumeOnlyWhatWasPaused) {
    AudioSource& source = MakeSource();
    // Resume on a source that was never played must not start it.
    source.Resume();
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    Pass(0.5);
    source.Pause();
    // Longer than the clip, so a clock that ran on during the pause would show.
    Pass(2);
    EXPECT_THAT(Mixer::Audible(), testing::IsEmpty());
    source.Resume();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.5f, 0.02f);
}

TEST_F(AudioSources, StopWithTheirObjectAndStartAgainOnlyIfSetToPlayAtOnce) {
    for (const bool playAtOnce : {false, true}) {
        AudioSource& source = MakeSource(fmt::format("playAtOnce: {}", playAtOnce));
        source.Play();
        Pass(0.5);
        source.Object().SetActive(false);
        // Play has no effect while the object is inactive.
        source.Play();
        EXPECT_FALSE(source.IsPlaying());

        source.Object().SetActive(true);
        EXPECT_EQ(source.IsPlaying(), playAtOnce);
        // The 0.5 seconds played earlier are forgotten, whether or not it starts again.
        EXPECT_EQ(source.Time(), 0);
    }
}

TEST_F(AudioSources, AreHeardFromTheirSideAndFadeWithDistance) {
    // Turned by 90 degrees, the listener looks along +x, so -z is on its right.
    Make("{angles: [0, 90, 0], components: {AudioListener: {}}}");
    AudioSource& source = MakeSource("playAtOnce: true, spatialBlend: 1, minDistance: 10, maxDistance: 100");

    struct Case {
        Vec3 position;
        float gain, pan;
    };
    // Within minDistance the gain is full; beyond it, it is minDistance divided by distance: 10 /
    // 20 = 0.5 and 10 / 40 = 0.25.
    for (const auto [position, gain, pan] : {Case{{5, 0, 0}, 1, 0}, {{0, 0, -20}, 0.5f, 1}, {{0, 0, 40}, 0.25f, -1}}) {
        source.Pose().SetPosition(position);
        EXPECT_NEAR(Mixer::Audible().at(0).gain, gain, 0.001f);
        EXPECT_NEAR(Mixer::Audible().at(0).pan, pan, 0.001f);
    }

    source.Pose().SetPosition({0, 0, 100});
    // At maxDistance the source drops out altogether, although 10 / 100 would still leave 0.1.
    EXPECT_THAT(Mixer::Audible(), testing::IsEmpty());
    // Without spatial blend, distance no longer matters, even at this same spot.
    source.spatialBlend = 0;
    EXPECT_EQ(Mixer::Audible().at(0).gain, 1);
}

} // namespace
