/*
 * Plays sounds and playlists by name from a small data file written for these tests. The
 * constructor writes the file first and then enters a scene with the audio objects. Tests start
 * groups or playlists, let time pass and look at the mixer's audible playbacks or at the names now
 * playing.
 */
#include "engine/audio/mixer.h"
#include "engine/audio/playlist_controller.h"
#include "engine/audio/sounds.h"
#include "engine/audio/volumes.h"
#include "support/engine_test.h"

using namespace engine;
using testing::IsEmpty;

namespace {

/// The clip "Indicator" lasts one second, and "Tyre_Skid" two.
struct NamedSounds : EngineTest {
    NamedSounds() {
        WriteContent("data/sounds.yaml", R"(
            groups:
              Tick: {clips: Indicator, volume: 0.5, voices: 2}
              Skid: {clips: [Tyre_Skid, Road_Noise], loop: true, pitchSpread: 0.1}
            playlists:
              Radio: {clips: [Indicator, Tyre_Skid]}
              Menu: {clips: Rain})");
        EnterScene("First", "[{from: Audio/Main}]");
    }
};

TEST_F(NamedSounds, WaitOutTheirDelayPlayAtThePlayersVolumeAndLeaveNothingBehind) {
    // The gain is the product of the group's, the call's and the player's volume: 0.5 × 0.8 × 0.5
    // = 0.2.
    Volumes::SetEffects(0.5f);
    const Ref<AudioSource> voice = Sounds::Play("Tick", {.volume = 0.8f, .delay = 1});
    Pass(0.9);
    EXPECT_THAT(Mixer::Audible(), IsEmpty());
    Pass(0.2);
    EXPECT_FLOAT_EQ(Mixer::Audible().at(0).gain, 0.2f);
    Pass(1.1);
    // Delay and clip are over after 2 seconds. At 2.2 the voice's object is gone, which empties
    // the reference.
    EXPECT_FALSE(voice);
}

TEST_F(NamedSounds, GiveUpTheirOldestVoiceWhenTooManyPlay) {
    Sounds::Play("Tick");
    // Tick allows two voices, so the third call ends the first one's, and the newer two remain in
    // the order they started.
    const std::vector newer{Sounds::Play("Tick"), Sounds::Play("Tick")};
    EXPECT_EQ(Sounds::VoicesOf("Tick"), newer);
}

TEST_F(NamedSounds, FadeOutByGroupAndEndWithTheScene) {
    Sounds::Play("Skid");
    Sounds::FadeOut("Skid", 1);
    // Fading a group with no voices, and over no time, must do no harm.
    Sounds::FadeOut("Tick", 0);
    Pass(0.5);
    EXPECT_NEAR(Mixer::Audible().at(0).gain, 0.5f, 0.02f);
    Pass(0.6);
    EXPECT_FALSE(Sounds::IsPlaying("Skid"));

    Sounds::Play("Skid");
    EnterScene("Second");
    EXPECT_THAT(Mixer::Audible(), IsEmpty());
}

TEST_F(NamedSounds, LeaveTheGamesChanceAlone) {
    // A copy of the game's generator. Skid has two clips and a pitch spread to choose from, yet
    // the game must draw the same next number as the copy.
    Random untouched = Chance();
    Sounds::Play("Skid");
    EXPECT_EQ(Chance().Float(), untouched.Float());
}

TEST_F(NamedSounds, SuggestTheNearestNameForAnUnknownOne) {
    // An unknown name gives no voice, and the error offers the closest known one.
    EXPECT_EQ(Sounds::Play("Tock"), nullptr);
    EXPECT_TRUE(TakeError("\"Tick\""));
    PlaylistController::Start("Rodeo");
    EXPECT_TRUE(TakeError("\"Radio\""));
}

TEST_F(NamedSounds, APlaylistGoesRoundItsClipsAndStaysStoppedOnceStopped) {
    PlaylistController::Start("Radio");
    // Indicator lasts until 1 second and Tyre_Skid until 3, so 1.5 falls in the second clip and
    // 3.5 in the first again.
    Pass(1.5);
    EXPECT_EQ(PlaylistController::CurrentClip(), "Tyre_Skid");
    Pass(2);
    EXPECT_EQ(PlaylistController::CurrentClip(), "Indicator");
    PlaylistController::PlayClip("Tyre_Skid");
    Pass(0.5);
    // The chosen clip replaces the one that was playing rather than joining it.
    ASSERT_EQ(Mixer::Audible().size(), 1u);
    EXPECT_EQ(Mixer::Audible()[0].clip->path, "Tyre_Skid");

    Sounds::Play("Skid");
    Sounds::StopEverything();
    // Resume must not revive a playlist that was stopped, and the 3 seconds leave time for a next
    // clip to show up.
    PlaylistController::Resume();
    Pass(3);
    EXPECT_THAT(Mixer::Audible(), IsEmpty());
}

TEST_F(NamedSounds, MusicPlaysOnIntoASceneUnlessThatStartsAnotherPlaylist) {
    const auto enterWith = [&](std::string_view playlist) {
        EnterScene(playlist,
                   fmt::format("[{{from: Audio/Main, set: {{PlaylistController.startPlaylist: {}}}}}]", playlist));
    };
    PlaylistController::Start("Menu");
    Pass(1);
    enterWith("Menu");
    // A time past 1 second shows that the music ran on; a restart would have put it near zero.
    EXPECT_GT(Mixer::Audible().at(0).time, 1);

    enterWith("Radio");
    EXPECT_EQ(PlaylistController::CurrentPlaylist(), "Radio");
}

TEST_F(NamedSounds, AnswerATweensMessagesOnlyWhenSwitchedOn) {
    // Both messages have a sound listed, but only showing has its switch set, so hiding stays
    // silent.
    SceneObject& panel = Make(R"(
        components:
          EventSounds: {useuishowSound: true, uishowSound: [{sound: Tick}], uihideSound: [{sound: Skid}]})");
    panel.Send("KAVOUIShow");
    panel.Send("KAVOUIHide");
    EXPECT_TRUE(Sounds::IsPlaying("Tick"));
    EXPECT_FALSE(Sounds::IsPlaying("Skid"));
}

} // namespace
