/*
 * Encodes pictures in memory, as PNG through libpng and as JPEG through libjpeg. Both encoders
 * first check the pixels, then set up the library, write the rows in order and return the
 * collected bytes. Both libraries report fatal errors by a long jump back into the encoder, which
 * releases the library's state and returns an empty result.
 */
#include "platform/media/picture_encoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <png.h>

namespace platform {
namespace {

bool HasPixels(const engine::Image& image) {
    // Widened before multiplying, so a large picture does not overflow int. The exact match lets
    // the row loops index by width and height without further checks.
    return image.size.x > 0 && image.size.y > 0 &&
           image.pixels.size() == static_cast<size_t>(image.size.x) * static_cast<size_t>(image.size.y);
}

// libpng hands over the file in pieces, so each call adds to the end of the vector given to
// png_set_write_fn.
void AppendPng(png_structp png, png_bytep data, png_size_t length) {
    auto& bytes = *static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    bytes.insert(bytes.end(), data, data + length);
}

/// A JPEG error ends the encoding through the jump, where libjpeg would otherwise end the process.
struct JpegErrors {
    // Must stay the first member: JumpOnJpegError turns a pointer to it back into the whole
    // JpegErrors.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void JumpOnJpegError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

void IgnoreJpegMessage(j_common_ptr) {}

/// libjpeg's memory destination hands back a buffer of its own, freed here.
struct JpegOutput {
    unsigned char* buffer = nullptr;
    unsigned long size = 0;

    ~JpegOutput() { std::free(buffer); }
};

// Packs three bytes a pixel without gaps, leaving alpha out: pixel 2 fills bytes 6 to 8. Relies on
// r, g and b lying next to each other.
std::vector<uint8_t> RgbRows(const engine::Image& image) {
    std::vector<uint8_t> rgb(image.pixels.size() * 3);
    for (size_t i = 0; i < image.pixels.size(); ++i)
        std::copy_n(&image.pixels[i].r, 3, &rgb[3 * i]);
    return rgb;
}

} // namespace

std::vector<uint8_t> EncodePng(const engine::Image& image) {
    if (!HasPixels(image))
        return {};

    std::vector<uint8_t> bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return {};
    }
    // Set before the writing calls, because an error in any of them comes back here.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }

    png_set_write_fn(png, &bytes, AppendPng, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.size.x), static_cast<png_uint_32>(image.size.y), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.size.y; ++y)
        png_write_row(png, reinterpret_cast<png_const_bytep>(&image.pixels[static_cast<size_t>(y) * image.size.x]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

std::vector<uint8_t> EncodeJpeg(const engine::Image& image, int quality) {
    if (!HasPixels(image))
        return {};

    const std::vector<uint8_t> rgb = RgbRows(image);
    JpegOutput output;
    jpeg_compress_struct info{};
    JpegErrors errors{};
    info.err = jpeg_std_error(&errors.manager);
    // The handlers are replaced after jpeg_std_error, which fills in the defaults and would
    // overwrite them.
    errors.manager.error_exit = JumpOnJpegError;
    errors.manager.output_message = IgnoreJpegMessage;
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        return {};
    }

    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &output.buffer, &output.size);
    info.image_width = static_cast<JDIMENSION>(image.size.x);
    info.image_height = static_cast<JDIMENSION>(image.size.y);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // A quality of 0 is taken as 1, and 150 as 100.
    jpeg_set_quality(&info, std::clamp(quality, 1, 100), TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // In a picture 4 pixels wide, row 2 starts at byte 2 * 4 * 3 = 24. jpeg_write_scanlines
        // advances next_scanline, which ends the loop.
        JSAMPROW row = const_cast<JSAMPROW>(&rgb[static_cast<size_t>(info.next_scanline) * image.size.x * 3]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The buffer and size are final only after jpeg_finish_compress. The bytes are copied out
    // before output frees the buffer.
    return {output.buffer, output.buffer + output.size};
}

} // namespace platform
