/*
 * Runs VideoPlayer components in a simulated engine and checks the picture number, events and
 * sound after a known number of frames. The arithmetic rests on 60 engine frames a second against
 * a clip of 30 pictures a second, so two frames are one picture. Tests that must attach a listener
 * or a sound target first switch playAtOnce off, prepare the player and then call Play. The last
 * test covers how an address becomes a local path.
 */
#include "engine/audio/audio_source.h"
#include "engine/video/video_player.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

struct VideoPlayers : EngineTest {
    std::string sample = (BakedFolder() / "media" / "sample.mp4").string();

    // The doubled braces come out of fmt as single ones. With no fields a comma is left before the
    // closing brace, which a YAML flow mapping allows.
    VideoPlayer& MakePlayer(std::string_view fields = "") {
        return Make<VideoPlayer>(fmt::format("components: {{VideoPlayer: {{address: \"{}\", {}}}}}", sample, fields));
    }
};

TEST_F(VideoPlayers, ShowThePictureThatTheUnscaledClockNamesAlsoInAPause) {
    VideoPlayer& player = MakePlayer();
    ASSERT_TRUE(player.IsPlaying());
    EXPECT_TRUE(player.IsReady());
    // The first picture is there straight away, before the test runs a frame.
    EXPECT_EQ(player.FrameNumber(), 0);
    ASSERT_TRUE(player.Picture());
    EXPECT_EQ(player.Picture()->Size(), Pixels(160, 90));
    EXPECT_EQ(player.FrameCount(), 60);

    Clock::SetTimeScale(0);
    Frames(30);
    // 30 frames are half a second, 15 pictures, although the time scale is 0. At speed 2, another
    // 15 frames again bring 15 pictures.
    EXPECT_EQ(player.FrameNumber(), 15);
    player.speed = 2;
    Frames(15);
    EXPECT_EQ(player.FrameNumber(), 30);
}

TEST_F(VideoPlayers, LoopOrStopAtTheEndAndSayEachTime) {
    for (const bool loop : {true, false}) {
        VideoPlayer& player = MakePlayer(fmt::format("playAtOnce: false, loop: {}", loop));
        int loopPoints = 0;
        // The listener must be in place before Play, and it refers to a local of this pass, so the
        // player is destroyed before the pass ends.
        player.onLoopPoint.Add(&player, std::function<void()>([&] { ++loopPoints; }));
        player.Play();
        Frames(150); // two and a half seconds
        // The clip lasts 2 seconds, so 2.5 seconds reach its end once. The event comes with and
        // without looping; a looping player is then half a second in, at picture 15.
        EXPECT_EQ(loopPoints, 1) << loop;
        EXPECT_EQ(player.IsPlaying(), loop);
        if (loop) {
            EXPECT_NEAR(player.FrameNumber(), 15, 1);
        }
        // Destroy takes effect with the next frame, so one runs before the next player is made.
        player.Object().Destroy();
        Frames(1);
    }
}

TEST_F(VideoPlayers, PauseWhereTheyAreAndGoOnFromThere) {
    VideoPlayer& player = MakePlayer();
    Frames(20);
    player.Pause();
    const int frame = player.FrameNumber();
    Frames(40);
    EXPECT_TRUE(player.IsPaused());
    EXPECT_EQ(player.FrameNumber(), frame);
    player.Play();
    Frames(10);
    // 10 frames are 5 pictures, counted from where the pause began; the 40 paused frames are not
    // caught up.
    EXPECT_EQ(player.FrameNumber(), frame + 5);

    player.Stop();
    EXPECT_FALSE(player.Picture());
    // Stop, unlike Pause, gives up the picture and the position, and the next Play begins at 0.
    EXPECT_EQ(player.FrameNumber(), -1);
    player.Play();
    EXPECT_EQ(player.FrameNumber(), 0);
}

TEST_F(VideoPlayers, SendTheSoundToTheTargetSourceInStepWithThePicture) {
    VideoPlayer& player = MakePlayer("playAtOnce: false");
    auto& source = player.Object().Add<AudioSource>();
    // The track count and the target are set before Play, which then hands the source its clip. An
    // index without a target answers null.
    player.controlledTrackCount = 1;
    player.SetTrackTarget(0, &source);
    EXPECT_EQ(player.TrackTarget(0), &source);
    EXPECT_EQ(player.TrackTarget(1), nullptr);
    player.Play();
    EXPECT_EQ(player.SoundTrackCount(), 1);
    ASSERT_TRUE(source.IsPlaying());
    ASSERT_TRUE(source.clip);
    EXPECT_NEAR(source.clip->length, 2.0f, 0.1f);

    Frames(30);
    // 30 frames are half a second in the source too, and from here on it follows the player's
    // Pause, Play and Stop.
    EXPECT_NEAR(source.Time(), 0.5f, 0.05f);
    player.Pause();
    EXPECT_TRUE(source.IsPaused());
    player.Play();
    EXPECT_TRUE(source.IsPlaying());
    player.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(VideoPlayers, LeaveTheSoundAloneUnlessItGoesToAudioSources) {
    VideoPlayer& player = MakePlayer("playAtOnce: false, soundOutput: None");
    auto& source = player.Object().Add<AudioSource>();
    player.controlledTrackCount = 1;
    player.SetTrackTarget(0, &source);
    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    // The target is set as before, but with soundOutput None the picture plays and the source
    // stays untouched.
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(VideoPlayers, TellOnceWhyAnAddressDoesNotPlayAndShowNoPicture) {
    VideoPlayer& player = MakePlayer("playAtOnce: false");
    for (const std::string address : {"relative/sample.mp4", "https://127.0.0.1:9/sample.mp4", "/no/such/clip.mp4"}) {
        player.address = address;
        player.Play();
        // The second Play with the same address must not log again, which the count of 1 below
        // checks.
        player.Play();
        Frames(2);
        EXPECT_FALSE(player.IsPlaying()) << address;
        EXPECT_FALSE(player.Picture()) << address;
        EXPECT_EQ(Logged(address), 1) << address;
        // Takes the expected error out of the log, once for each address.
        EXPECT_TRUE(TakeError("cannot be played"));
    }
}

TEST_F(VideoPlayers, StartANewAddressFromItsBeginning) {
    VideoPlayer& player = MakePlayer();
    Frames(30);
    player.address = (BakedFolder() / "media" / "sample_tall.mp4").string();
    Frames(1);
    EXPECT_TRUE(player.IsPlaying());
    // The old clip was at picture 15; a number of at most 1 shows that the position was not
    // carried over.
    EXPECT_LE(player.FrameNumber(), 1);
    EXPECT_EQ(player.Picture()->Size(), Pixels(90, 160));
}

TEST(VideoAddresses, AreLocalAbsolutePathsTakenAsTheyStand) {
    // The scheme is matched without regard to case, and extra slashes after it shrink to one. What
    // follows must be absolute, and it is not decoded: %20 stays as it is.
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"/home/a b/clip.mp4", "/home/a b/clip.mp4"},
        {"file:/home/clip.mp4", "/home/clip.mp4"},
        {"file:///home/clip.mp4", "/home/clip.mp4"},
        {"file:////home/clip.mp4", "/home/clip.mp4"},
        {"FILE:///home/clip%20one.mp4", "/home/clip%20one.mp4"},
        {"file:clip.mp4", std::nullopt},
        {"clip.mp4", std::nullopt},
        {"https://127.0.0.1/clip.mp4", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [address, path] : cases) {
        const auto local = VideoPlayer::LocalPath(address);
        EXPECT_EQ(local ? std::optional(local->string()) : std::nullopt, path) << address;
    }
}

} // namespace
