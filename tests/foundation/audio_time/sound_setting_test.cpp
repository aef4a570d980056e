/*
 * Exercises the static SoundSetting switches together with the panels, audio sources, playlist and
 * time scale that they act on. A switch is kept in StoredSettings and reaches registered sources
 * as mute and pause, and sources may also follow the game's pause. Much of this takes effect in a
 * frame, so the helpers run frames after a change, and tests that skip them do so to check the
 * immediate effect. The fixture enters a scene with the Audio/Main prefab before each test.
 */
#include "engine/audio/playlist_controller.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/controls/button.h"
#include "foundation/audio_time/sound_setting_audio_info_viewer.h"
#include "foundation/audio_time/sound_setting_audio_source.h"
#include "foundation/audio_time/time_manager.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

struct SoundSettings : EngineTest {
    SoundSettings() { EnterScene("First", "[{from: Audio/Main}]"); }

    AudioSource& MakeLoop(SceneObject* parent = nullptr) {
        return Make<AudioSource>("components: {AudioSource: {clip: Rain, loop: true, playAtOnce: true}}", parent);
    }

    // The panel finds its toggles by the child names Sound and Music, and the frames let it take
    // over the stored switches before a test reads them.
    SoundSetting& MakePanel() {
        auto& panel = Make<SoundSetting>(R"(
            components: {SoundSetting: {sound: Sound, music: Music}}
            children: [{name: Sound, components: {Toggle: {}}}, {name: Music, components: {Toggle: {}}}])");
        Frames();
        return panel;
    }

    void Freeze(bool frozen) {
        TimeManager::SetScale(frozen ? 0 : 1);
        Frames();
    }

    // A muted source can go on playing, so both conditions are needed.
    static bool IsHeard(const AudioSource& source) { return source.IsPlaying() && !source.mute; }
};

TEST_F(SoundSettings, TogglesStartOnAndWhatThePlayerSetsSurvivesARestart) {
    SoundSetting& panel = MakePanel();
    EXPECT_TRUE(panel.sound->IsOn() && panel.music->IsOn());

    panel.sound->SetOn(false);
    // The fallback of -1 tells a stored 0 from a value that was never written.
    EXPECT_EQ(StoredSettings::Float("MA_sfxVolume", -1), 0);
    Frames();
    Restart();
    SoundSetting& first = MakePanel();
    SoundSetting& second = MakePanel();
    EXPECT_FALSE(first.sound->IsOn());
    EXPECT_TRUE(first.music->IsOn());

    // The calls flip the stored switches, music to off and sound back to on, and the second panel
    // must follow although only the first was used.
    first.OnMusicToggle();
    first.OnSoundToggle();
    EXPECT_EQ(StoredSettings::Float("MA_musicVolume", -1), 0);
    EXPECT_TRUE(second.sound->IsOn());
    EXPECT_FALSE(second.music->IsOn());
}

TEST_F(SoundSettings, EachSourceFollowsItsOwnSwitchAndOnlySomeFollowThePause) {
    AudioSource &plain = MakeLoop(), &freezing = MakeLoop(), &music = MakeLoop();
    // The flag says whether the source also falls silent while the time scale is 0.
    SoundSetting::AdditionSoundAudio(&plain, false);
    SoundSetting::AdditionSoundAudio(&freezing, true);
    SoundSetting::AdditionMusicAudio(&music);
    // One digit each for plain, freezing and music: "101" means that only the freezing source is
    // silent.
    const auto heard = [&] { return fmt::format("{:d}{:d}{:d}", IsHeard(plain), IsHeard(freezing), IsHeard(music)); };

    Freeze(true);
    EXPECT_EQ(heard(), "101");
    SoundSetting::SetMixerMuted(true);
    EXPECT_TRUE(plain.IsPaused());
    Freeze(false);
    EXPECT_EQ(heard(), "001");
    Freeze(true);
    // Pause and switch count separately: turning sound back on during the pause revives plain, but
    // freezing has to wait for the pause to end.
    SoundSetting::SetMixerMuted(false);
    EXPECT_EQ(heard(), "101");
    Freeze(false);
    SoundSetting::SetMusicMuted(true);
    EXPECT_EQ(heard(), "110");
}

TEST_F(SoundSettings, ASourceThatRegistersDuringAPauseIsSilentUntilItEndsHoweverSoon) {
    AudioSource& source = MakeLoop();
    // The scale is set directly, not through Freeze, so no frame runs during the pause. The source
    // must fall silent on registering and still come back afterwards.
    TimeManager::SetScale(0);
    SoundSetting::AdditionSoundAudio(&source, true);
    EXPECT_FALSE(IsHeard(source));
    Freeze(false);
    EXPECT_TRUE(IsHeard(source));
}

TEST_F(SoundSettings, RegistrationKeepsOneEntryForEachLiveSource) {
    AudioSource &gone = MakeLoop(), &kept = MakeLoop();
    // The list holds a null and a duplicate, and one source is destroyed afterwards; after the
    // next registration just one entry for kept remains.
    SoundSetting::AdditionSoundAudio({&gone, &kept, nullptr, &kept}, false);
    gone.Object().DestroyNow();
    SoundSetting::AdditionSoundAudio(&kept, false);
    EXPECT_THAT(*SoundSetting::additionSoundList, testing::ElementsAre(Ref(&kept)));
}

TEST_F(SoundSettings, ANewSceneGetsTheStoredSwitchesOnce) {
    SoundSetting::CheckTimeFreezeCheckerManager();
    SoundSetting::PlayMusic("Cover");
    Frames();
    SoundSetting::PauseMusic();
    // A value between off and on; entering the next scene writes it back as a full 1 and resumes
    // the paused music.
    StoredSettings::SetFloat("MA_sfxVolume", 0.5f);

    EnterScene("Second", "[{from: Audio/Main}]");
    EXPECT_TRUE(PlaylistController::IsPlaying());
    EXPECT_EQ(StoredSettings::Float("MA_sfxVolume"), 1);

    SoundSetting::PauseMusic();
    // The switches are applied once for a scene: a pause made afterwards must last through further
    // frames.
    Frames(3);
    EXPECT_FALSE(PlaylistController::IsPlaying());
}

TEST_F(SoundSettings, MusicStartsAfterItsDelayAndIsNotRestarted) {
    SoundSetting::PlayMusic("InGame");
    PlaylistController::PlayClip("Skylark");
    // InGame is already the current playlist, so asking for it again must not replace the clip
    // that was chosen by hand.
    SoundSetting::PlayMusic("InGame");
    SoundSetting::PlayMusic("");
    SoundSetting::PlaySound("");
    EXPECT_EQ(PlaylistController::CurrentClip(), "Skylark");

    Freeze(true);
    // The last argument selects the clock. During the freeze the delay of 1 second for GIFT runs
    // out in real time, while Cover's half second waits and only passes after the freeze ends.
    SoundSetting::PlayMusic("Cover", 0.5f, false);
    SoundSetting::PlayMusic("GIFT", 1, true);
    Pass(1.1);
    EXPECT_EQ(PlaylistController::CurrentPlaylist(), "GIFT");
    Freeze(false);
    Pass(0.6);
    EXPECT_EQ(PlaylistController::CurrentPlaylist(), "Cover");
}

TEST_F(SoundSettings, AnObjectRegistersItsItemsAndTheSourcesOfLaterChildren) {
    SceneObject& holder =
        Make("components: {SoundSetting_AudioSource: {isMusicList: true, autoDetectSelfChild: true}}");
    AudioSource& item = MakeLoop();
    // The item is no child of the holder and is named by hand, before the first frame in which the
    // holder registers its list.
    holder.Get<SoundSetting_AudioSource>()->items = {&item};
    SoundSetting::SetMusicMuted(true);
    Frames();
    // Added after the holder has started, so it can only be found by the repeated search of the
    // children.
    AudioSource& child = MakeLoop(&holder);
    Frames(3);

    EXPECT_THAT(*SoundSetting::additionMusicList, testing::ElementsAre(Ref(&item), Ref(&child)));
    // Both are muted because music is already off when they register; the item is paused as well,
    // while the child plays on unheard.
    EXPECT_TRUE(item.mute && item.IsPaused());
    EXPECT_TRUE(child.mute && child.IsPlaying());
}

TEST_F(SoundSettings, TheViewerFollowsItsSourceFromTheSetStart) {
    auto& viewer = Make<SoundSettingAudioInfoViewer>("components: {SoundSettingAudioInfoViewer: {targetSartTime: 4}}");
    viewer.targetAudio = &MakeLoop();
    Frames();
    viewer.PlayBySetStart();
    Frames();
    EXPECT_TRUE(viewer.nowPlaying);
    // process is the share of the clip that has passed, so a start at 4 seconds gives 4 / length.
    EXPECT_NEAR(viewer.process, 4 / viewer.length, 0.01f);

    // A default-made clip must give a process of 0, and a missing clip is shown by a length of -1.
    viewer.targetAudio->clip = std::make_shared<AudioClip>();
    Frames();
    EXPECT_EQ(viewer.process, 0);
    viewer.targetAudio->clip = nullptr;
    Frames();
    EXPECT_EQ(viewer.length, -1);
}

} // namespace
