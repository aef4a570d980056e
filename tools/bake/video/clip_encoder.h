#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace bake {

/// Writes an MP4 file of H.264 pictures and AAC sound, one picture and its share of the sound at a time.
class ClipEncoder {
public:
    /// Throws std::runtime_error when the file cannot be made.
    ClipEncoder(const std::filesystem::path& file, int width, int height, int framesPerSecond, int soundRate);
    /// The same into memory, for Bytes once finished.
    ClipEncoder(int width, int height, int framesPerSecond, int soundRate);
    ~ClipEncoder();
    ClipEncoder(const ClipEncoder&) = delete;
    ClipEncoder& operator=(const ClipEncoder&) = delete;

    /// Rows of RGB, top row first.
    void AddPicture(std::span<const uint8_t> rgb);
    /// Mono samples from -1 to 1; any count.
    void AddSound(std::span<const float> samples);
    /// Writes what is still buffered and closes the file.
    void Finish();
    /// The whole file of an encoder into memory, once finished.
    const std::string& Bytes() const;

private:
    struct Streams;
    ClipEncoder(const std::filesystem::path* file, int width, int height, int framesPerSecond, int soundRate);

    std::unique_ptr<Streams> streams;
};

} // namespace bake
