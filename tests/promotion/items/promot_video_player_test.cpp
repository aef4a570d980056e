/*
 * Exercises the way from a video's path to a playing picture: the file is copied into the cache,
 * the copy's address goes to the player, and the picture and the state objects follow. The static
 * copy function is tested alone with real files, then the whole slot is driven through
 * SetVideoFilePath. The fixture points the shared DesktopOs at a cache inside the test's own
 * folder, so both sides look for copies in the same place. Frames and Pass let the components run
 * between a change and the checks that depend on it.
 */
#include "promotion/items/promot_video_player.h"

#include "engine/audio/audio_source.h"
#include "platform/os/desktop_os.h"
#include "support/engine_test.h"

using namespace PromotSystem;
namespace fs = std::filesystem;

namespace {

class VideoSlot : public EngineTest {
public:
    // The members declared further down are initialised before this body runs, so os and cache can
    // be used here. DesktopOs is reached through a shared instance, so the folders must be set
    // before a test copies or plays anything.
    VideoSlot() {
        os.cacheFolder = cache;
        os.streamingAssetsFolder = BakedFolder() / "media";
    }

    // Builds a slot with a picture and two objects that stand for its state.
    // PromotVideoPlayerStates shows Playing when there is a video and Waiting when there is none,
    // which lets the tests read the state from what is switched on.
    PromotVideoPlayer& ShowSlot() {
        return Make<PromotVideoPlayer>(R"(
            name: Slot
            components:
              PromotVideoPlayer: {videoRawImage: Picture, playerState: [States]}
            children:
              - {name: Picture, components: {UiImage: {}}}
              - {name: Waiting}
              - {name: Playing}
              - name: States
                components:
                  PromotVideoPlayerStates: {availableItems: [../Playing], unAvailableItems: [../Waiting]}
            )");
    }

    const engine::UiImage& Picture(PromotVideoPlayer& slot) const {
        return *slot.Object().FindChild("Picture")->Get<engine::UiImage>();
    }
    bool Shows(PromotVideoPlayer& slot, std::string_view child) const {
        return slot.Object().FindChild(child)->IsSwitchedOn();
    }

    platform::DesktopOs& os = platform::DesktopOs::Get();
    fs::path cache = folder.path / "cache";
    fs::path sample = BakedFolder() / "media" / "sample.mp4";
};

} // namespace

TEST_F(VideoSlot, CopiesALocalFileOnceAndPlaysTheCopy) {
    const fs::path first = folder.path / "downloads" / "clip.mp4";
    const fs::path second = folder.path / "elsewhere" / "clip.mp4";
    fs::create_directories(first.parent_path());
    fs::create_directories(second.parent_path());
    fs::copy_file(sample, first);
    // The second file shares only its name with the first. Its different content is what would
    // give it away if it replaced the copy.
    folder.Write("elsewhere/clip.mp4", "another clip of the same name");

    // Copies are named after the file alone, without its folder, which is why both sources lead to
    // this one path.
    const std::string copy = (cache / "cachePromot" / "clip.mp4").string();
    EXPECT_EQ(PromotVideoPlayer::CheckCopyVideoFile(first.string()), copy);
    EXPECT_EQ(ReadFile(copy), ReadFile(sample));
    EXPECT_EQ(PromotVideoPlayer::CheckCopyVideoFile(second.string()), copy) << "the first copy of a name is kept";
    EXPECT_EQ(ReadFile(copy), ReadFile(sample));
    // A path that already lies in the cache comes back as it is, so passing a result in again is
    // harmless.
    EXPECT_EQ(PromotVideoPlayer::CheckCopyVideoFile(copy), copy);
    // The copy is written under a .part name and gets its real name at the end, so nothing may be
    // left under the first one.
    EXPECT_FALSE(fs::exists(copy + ".part"));
}

TEST_F(VideoSlot, AnUnfinishedCopyIsNeverTakenForAWholeOne) {
    // Stands for a copy that was interrupted. It must neither be taken as the result nor stop a
    // new copy from being made.
    folder.Write("cache/cachePromot/sample.mp4.part", "cut short");
    const std::string copy = PromotVideoPlayer::CheckCopyVideoFile(sample.string());
    EXPECT_EQ(ReadFile(copy), ReadFile(sample));
    EXPECT_FALSE(fs::exists(copy + ".part"));
}

TEST_F(VideoSlot, AFailedCopyPlaysTheFileItself) {
    // A plain file that bears the folder's name keeps the folder from being created, which makes
    // the copy fail without touching the source.
    folder.Write("cache/cachePromot", "a file where the folder should be");
    EXPECT_EQ(PromotVideoPlayer::CheckCopyVideoFile(sample.string()), sample.string());
    EXPECT_TRUE(TakeError("PromotCache --> Copy File from " + sample.string() + " To InnerCache :"));
}

TEST_F(VideoSlot, PathsOutsideTheGamesFoldersAreAddressedAsFiles) {
    PromotVideoPlayer& slot = ShowSlot();
    slot.SetVideoFilePath("/nowhere/clip.mp4");
    EXPECT_TRUE(TakeError("cannot be played"));
    EXPECT_EQ(slot.videoCtrl->address, "file:////nowhere/clip.mp4");
    EXPECT_FALSE(slot.isPlaying());
    EXPECT_EQ(Picture(slot).sprite, engine::Texture::Black());
    EXPECT_TRUE(Shows(slot, "Playing")) << "an address is set, though it cannot play";

    // This file does not exist either, so the two cases differ only in the folder, and only the
    // address form can change.
    slot.SetVideoFilePath((cache / "cachePromot" / "none.mp4").string());
    EXPECT_TRUE(TakeError("cannot be played"));
    EXPECT_EQ(slot.videoCtrl->address, (cache / "cachePromot" / "none.mp4").string()) << "in the game's own folder";
}

TEST_F(VideoSlot, PlaysInALoopOnThePictureAndKeepsPlayingForTheSameAddress) {
    PromotVideoPlayer& slot = ShowSlot();
    Frames(1);
    EXPECT_EQ(Picture(slot).sprite, engine::Texture::Black());
    EXPECT_TRUE(Shows(slot, "Waiting"));
    EXPECT_FALSE(Shows(slot, "Playing"));

    slot.SetVideoFilePath(sample.string());
    Frames(1);
    ASSERT_TRUE(slot.isPlaying());
    EXPECT_EQ(Picture(slot).sprite, slot.videoCtrl->Picture());
    EXPECT_TRUE(Shows(slot, "Playing"));
    EXPECT_FALSE(Shows(slot, "Waiting"));

    // Lets the video move on first, so that a restart by the same path would show as another frame
    // number.
    Pass(1);
    const int frame = slot.videoCtrl->FrameNumber();
    slot.SetVideoFilePath(sample.string());
    EXPECT_EQ(slot.videoCtrl->FrameNumber(), frame) << "not restarted";
    Pass(2);
    EXPECT_TRUE(slot.isPlaying()) << "it loops";

    // An empty path stops the video and blacks the picture within the call, while the state
    // objects are read after a further frame.
    slot.SetVideoFilePath("");
    EXPECT_FALSE(slot.isPlaying());
    EXPECT_EQ(Picture(slot).sprite, engine::Texture::Black());
    Frames(1);
    EXPECT_TRUE(Shows(slot, "Waiting"));
}

TEST_F(VideoSlot, MutesItsSoundAndSaysWhenItCannot) {
    PromotVideoPlayer& slot = ShowSlot();
    // ShowSlot lists no AudioSource, so the slot has to bring its own. The reference stays valid
    // because the slot keeps that component for the whole test.
    const engine::AudioSource& sound = *slot.Object().Get<engine::AudioSource>();
    slot.mute(true);
    EXPECT_TRUE(sound.mute);
    EXPECT_TRUE(PromotVideoPlayer::GetMute(slot.videoCtrl.Get()));
    slot.mute(false);
    EXPECT_FALSE(PromotVideoPlayer::GetMute(slot.videoCtrl.Get()));

    PromotVideoPlayer::SetMute(nullptr, true);
    EXPECT_TRUE(TakeError(" -> Null videoCtrl gameobject "));
    // With Direct output the sound does not pass through the AudioSource, so muting leaves that
    // component alone, GetMute still answers false and an error names the output mode.
    slot.videoCtrl->soundOutput = engine::VideoPlayer::SoundOutput::Direct;
    slot.mute(true);
    EXPECT_FALSE(sound.mute);
    EXPECT_FALSE(PromotVideoPlayer::GetMute(slot.videoCtrl.Get()));
    EXPECT_TRUE(TakeError("Slot -> Error videoCtrl.audioOutputMode of Direct"));
}

TEST_F(VideoSlot, TakesAVideoBeforeItHasEverShownAndPlaysItOnceShown) {
    PromotVideoPlayer& slot = Make<PromotVideoPlayer>(R"(
        name: Hidden
        active: false
        components: {PromotVideoPlayer: {}}
        )");
    slot.SetVideoFilePath(sample.string());
    // The object has been inactive since it was made, so the player must be created by
    // SetVideoFilePath itself and not by the slot's first showing.
    ASSERT_TRUE(slot.videoCtrl);
    slot.Object().SetActive(true);
    Frames(1);
    EXPECT_TRUE(slot.isPlaying());
    EXPECT_EQ(slot.videoCtrl->address, (cache / "cachePromot" / "sample.mp4").string());
}
