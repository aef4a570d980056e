#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/render/image.h"

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// One local MP4 or MOV file, its first picture track decoded in software frame by frame and its first sound track
/// decoded whole. Only the file itself is read: nothing that the file names elsewhere is ever opened.
class VideoFile {
public:
    /// The largest picture that is kept, in pixels in all; bigger videos are scaled down, keeping their shape.
    static constexpr int mostPicturePixels = 640 * 360;

    /// None, with the reason in `error`, for a file that is missing, not MP4 or MOV, or has no picture to decode.
    static std::unique_ptr<VideoFile> Open(const std::filesystem::path& file, std::string& error);
    ~VideoFile();
    VideoFile(const VideoFile&) = delete;
    VideoFile& operator=(const VideoFile&) = delete;

    /// The size it is shown at: the coded size made square by the pixels' shape, within mostPicturePixels.
    Pixels PictureSize() const;
    double FrameRate() const;
    /// As the file states it, else as its length and rate give it.
    int64_t FrameCount() const;
    /// Seconds.
    double Length() const;
    bool HasSound() const;

    /// Decodes the next picture into Picture(). False at the end, or once the rest cannot be decoded.
    bool DecodeNext();
    /// Seconds from the start to the picture last decoded.
    double PictureTime() const;
    /// Rows of RGBA, top row first, at PictureSize().
    std::span<const uint8_t> Picture() const;
    /// Back to the first picture; the next DecodeNext gives it.
    bool Rewind();

    /// The first sound track, as 16-bit stereo at the given rate, cut at `longest` seconds; none without a track.
    SoundSamples DecodeSound(int rate, double longest) const;

private:
    struct Streams;
    explicit VideoFile(std::unique_ptr<Streams> streams);

    std::unique_ptr<Streams> streams;
};

} // namespace engine
