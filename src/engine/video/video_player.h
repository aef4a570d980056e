#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"
#include "engine/scene/event.h"
#include "engine/scene/scene.h"

#include <optional>

namespace engine {

class AudioSource;
class VideoFile;

/// Plays a local MP4 or MOV file into a picture, with its sound through audio sources. It keeps to the unscaled
/// clock: it plays on while the game is paused, and the same frames come at the same moments whether or not anything
/// is drawn. Each frame it shows the picture that its clock names, decoding every picture on the way.
class VideoPlayer : public Component {
public:
    /// Where the sound goes. Only audio sources are served; the other kind exists for callers to refuse it.
    enum class SoundOutput { None, AudioSource, Direct };
    BOOST_DESCRIBE_NESTED_ENUM(SoundOutput, None, AudioSource, Direct)

    /// The longest sound that is kept in memory, in seconds.
    static constexpr double longestSound = 60;

    /// An absolute path, or "file:" with up to three slashes before one. It is taken as it stands, never decoded.
    std::string address;
    /// Plays whenever it is enabled.
    bool playAtOnce = true;
    /// The clock starts with the first picture. Opening decodes the first picture at once, so this always holds.
    bool waitForFirstFrame = true;
    bool loop = false;
    /// Times the video's own rate; the sound follows by its pitch.
    float speed = 1;
    SoundOutput soundOutput = SoundOutput::AudioSource;
    /// How many sound tracks it drives; only the first track of a file has sound.
    uint16_t controlledTrackCount = 0;
    /// The audio source of each controlled track.
    std::vector<Ref<AudioSource>> trackTargets;
    /// At the end of the video, whether it loops or stops there.
    Event<> onLoopPoint;

    /// From the start, or on from where Pause left it. A file that cannot be played logs one error and does not play.
    void Play();
    void Pause();
    /// Back to the start; the picture goes.
    void Stop();

    bool IsPlaying() const { return state == State::Playing; }
    bool IsPaused() const { return state == State::Paused; }
    /// The address is open and its first picture decoded.
    bool IsReady() const;
    /// Of the picture shown, from 0; -1 before the first.
    int FrameNumber() const { return frameNumber; }
    int FrameCount() const;
    /// The size it is shown at; none before a file is open.
    Pixels PictureSize() const;
    /// Sound tracks of the open file.
    int SoundTrackCount() const;
    /// The picture shown; none before the first frame.
    const Asset<Texture>& Picture() const { return picture; }

    AudioSource* TrackTarget(uint16_t track) const;
    void SetTrackTarget(uint16_t track, AudioSource* source);

    /// The file that an address names; none for anything but a local absolute path.
    static std::optional<std::filesystem::path> LocalPath(std::string_view address);

    VideoPlayer();
    ~VideoPlayer() override;

private:
    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    /// Opens the address when it is not open yet; false, with the error logged once, when it cannot be.
    bool Open();
    /// Shows every picture up to the clock.
    void ShowPicturesDue();
    /// False when even the first picture does not decode.
    bool StartOver();
    void StartSound();
    void FollowSound();
    AudioSource* SoundTarget() const;

    State state = State::Stopped;
    std::unique_ptr<VideoFile> file;
    /// The address that `file` was opened from, or that failed to open.
    std::optional<std::string> opened;
    Asset<Texture> picture;
    Asset<AudioClip> sound;
    double clock = 0;     // seconds into the video
    bool pending = false; // the file holds a decoded picture that is not yet due
    int frameNumber = -1;

    DESCRIBE(VideoPlayer, Component, address, playAtOnce, waitForFirstFrame, loop, speed, soundOutput,
             controlledTrackCount, trackTargets, onLoopPoint, Play, Pause, Stop, IsPlaying, IsPaused, IsReady,
             FrameNumber, FrameCount, SoundTrackCount)
};

} // namespace engine
