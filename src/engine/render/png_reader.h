#pragma once

#include "engine/render/image.h"

#include <cstdio>
#include <memory>
#include <span>

struct png_struct_def;
struct png_info_def;

namespace engine {

/// Reads a PNG file a few rows at a time, so that a large picture never lies in memory as a whole.
class PngReader {
public:
    /// Both this and ReadRows throw ContentError.
    explicit PngReader(const std::filesystem::path& file);

    Pixels Size() const { return size; }
    /// Fills the bytes with the next whole rows, four bytes to a pixel.
    void ReadRows(std::span<uint8_t> rgba);

private:
    struct Decoder {
        ~Decoder();

        png_struct_def* png = nullptr;
        png_info_def* info = nullptr;
    };

    [[noreturn]] void Fail() const;

    std::filesystem::path file;
    std::unique_ptr<FILE, int (*)(FILE*)> stream;
    Decoder decoder;
    Pixels size{0};
};

} // namespace engine
