/*
 * Plays a video by advancing a clock of its own each frame, writing the pictures that have come
 * due into a texture and keeping an audio source near the same time. Play opens the address if it
 * is new, and StartOver decodes and shows the first picture before playback begins. From then on
 * OnFrame moves the clock, ShowPicturesDue catches up with it and handles the end or the loop, and
 * FollowSound corrects the sound last. `opened` remembers the address last tried, so changing
 * `address` is enough to switch videos.
 */
#include "engine/video/video_player.h"

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/video/video_file.h"

#include <cmath>

namespace engine {
namespace {

/// The rate that a video's sound is kept at in memory.
constexpr int soundRate = 44100;
/// How far the sound may stray from the picture before it is put back in step, in seconds.
constexpr double soundSlack = 0.1;

// Only the address is put in lower case, so "FILE:" and "File:" match as well.
bool StartsWithFileScheme(std::string_view address) {
    constexpr std::string_view scheme = "file:";
    return address.size() >= scheme.size() &&
           std::equal(scheme.begin(), scheme.end(), address.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; });
}

} // namespace

VideoPlayer::VideoPlayer() = default;

// Defined here because destroying the unique_ptr needs VideoFile complete, and the header only
// declares it.
VideoPlayer::~VideoPlayer() = default;

std::optional<std::filesystem::path> VideoPlayer::LocalPath(std::string_view address) {
    if (StartsWithFileScheme(address)) {
        address.remove_prefix(5);
        // Removes one slash at a time while two still lead: "///a.mp4" becomes "//a.mp4" and then
        // "/a.mp4", which keeps its root slash.
        for (int slash = 0; slash < 3 && address.starts_with("//"); ++slash)
            address.remove_prefix(1);
    }
    if (!address.starts_with('/') || address.find('\0') != std::string_view::npos)
        return std::nullopt;
    return std::filesystem::path(address);
}

// Open comes first because it stops the player when the address has changed; a paused player with
// a new address therefore starts over instead of resuming. While already playing this changes
// nothing.
void VideoPlayer::Play() {
    if (!Open())
        return;
    if (state == State::Paused) {
        state = State::Playing;
        if (AudioSource* target = SoundTarget())
            target->Resume();
        return;
    }
    if (state == State::Playing || StartOver())
        state = State::Playing;
}

void VideoPlayer::Pause() {
    if (state != State::Playing)
        return;
    state = State::Paused;
    if (AudioSource* target = SoundTarget())
        target->Pause();
}

// Leaves the file open, so the next Play only has to rewind it.
void VideoPlayer::Stop() {
    if (state != State::Stopped)
        if (AudioSource* target = SoundTarget())
            target->Stop();
    state = State::Stopped;
    picture = {};
    frameNumber = -1;
    clock = 0;
}

bool VideoPlayer::IsReady() const {
    return file && frameNumber >= 0;
}

int VideoPlayer::FrameCount() const {
    return file ? static_cast<int>(std::min<int64_t>(file->FrameCount(), std::numeric_limits<int>::max())) : 0;
}

Pixels VideoPlayer::PictureSize() const {
    return file ? file->PictureSize() : Pixels{0};
}

int VideoPlayer::SoundTrackCount() const {
    return file && file->HasSound() ? 1 : 0;
}

AudioSource* VideoPlayer::TrackTarget(uint16_t track) const {
    return track < trackTargets.size() ? trackTargets[track].Get() : nullptr;
}

// Grows the list to reach the track; slots skipped on the way stay empty.
void VideoPlayer::SetTrackTarget(uint16_t track, AudioSource* source) {
    if (trackTargets.size() <= track)
        trackTargets.resize(track + 1);
    trackTargets[track] = source;
}

void VideoPlayer::OnEnable() {
    // A player that has been given nothing to play yet waits quietly.
    if (playAtOnce && !address.empty())
        Play();
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::OnFrame() {
    if (state != State::Playing)
        return;
    if (opened != address) {
        // A new address while playing starts it from its beginning.
        Stop();
        Play();
        return;
    }
    // A negative speed counts as 0 and holds the clock still.
    clock += Clock::UnscaledFrameTime() * std::max(speed, 0.0f);
    // Goes before the sound, since a loop here sets the clock back and the sound must be compared
    // with the new time.
    ShowPicturesDue();
    FollowSound();
}

bool VideoPlayer::Open() {
    if (opened == address)
        return file != nullptr;
    // Must run while the old file is still there: SoundTarget returns null without one, and the
    // old sound would play on.
    Stop();
    file.reset();
    sound = {};
    // Recorded before the attempt, so a failed address is not tried or logged again until it
    // changes.
    opened = address;
    const std::optional<std::filesystem::path> path = LocalPath(address);
    std::string error = "it names no local file";
    if (path)
        file = VideoFile::Open(*path, error);
    if (!file)
        LogError("The video \"{}\" cannot be played: {}.", address, error);
    return file != nullptr;
}

bool VideoPlayer::StartOver() {
    clock = 0;
    frameNumber = -1;
    pending = false;
    if (!file->Rewind() || !file->DecodeNext()) {
        LogError("The video \"{}\" cannot be played: no picture decodes.", address);
        // With `opened` left as it is, later calls of Play for this address return without another
        // try.
        file.reset();
        return false;
    }
    pending = true;
    if (!picture || picture->Size() != file->PictureSize())
        picture = Texture::Blank(file->PictureSize());
    ShowPicturesDue();
    StartSound();
    return true;
}

// With the clock at 0.10 and 25 pictures a second, those at 0.04 and 0.08 are written in turn; the
// one at 0.12 is decoded but stays pending for a later frame.
void VideoPlayer::ShowPicturesDue() {
    // Bounded, so that a file whose pictures all carry one time cannot hold the frame.
    for (int shown = 0; shown < 1000; ++shown) {
        if (!pending && !(pending = file->DecodeNext())) {
            onLoopPoint.Raise();
            const double length = file->Length() > 0 ? file->Length() : file->PictureTime();
            if (!loop || length <= 0 || !file->Rewind()) {
                state = State::Stopped;
                return;
            }
            // Carries the overshoot into the next round: a clock of 10.03 in a video of 10 seconds
            // goes on from 0.03. It is held at 0 when the pictures run out before the stated
            // length.
            clock = std::max(0.0, clock - length);
            StartSound();
            if (!(pending = file->DecodeNext())) {
                state = State::Stopped;
                return;
            }
        }
        // The first picture is shown even if its time lies ahead of the clock.
        if (file->PictureTime() > clock && frameNumber >= 0)
            return;
        picture->Write({0, 0}, file->PictureSize(), file->Picture());
        pending = false;
        frameNumber = frameNumber < 0 || file->PictureTime() <= 0
                          ? 0
                          : static_cast<int>(std::lround(file->PictureTime() * file->FrameRate()));
    }
}

AudioSource* VideoPlayer::SoundTarget() const {
    if (soundOutput != SoundOutput::AudioSource || controlledTrackCount == 0 || !file || !file->HasSound())
        return nullptr;
    return TrackTarget(0);
}

void VideoPlayer::StartSound() {
    AudioSource* target = SoundTarget();
    if (!target)
        return;
    // Decoded once and kept until another address is opened, so loops and restarts reuse it.
    if (!sound)
        sound = AudioClip::Of(file->DecodeSound(soundRate, longestSound));
    if (!sound)
        return;
    target->clip = sound;
    target->loop = false;
    target->pitch = speed;
    target->Seek(static_cast<float>(clock));
    target->Play();
}

void VideoPlayer::FollowSound() {
    AudioSource* target = SoundTarget();
    // A source that has since been given another clip is left alone.
    if (!target || !target->IsPlaying() || target->clip != sound)
        return;
    target->pitch = speed;
    // With the clock at 5.08, sound at 5.00 is left to run; at 5.12 it is moved. Past the end of
    // the kept sound there is nothing to seek to.
    if (std::abs(target->Time() - clock) > soundSlack && clock < sound->length)
        target->Seek(static_cast<float>(clock));
}

} // namespace engine
