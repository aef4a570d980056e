#include "platform/media/pictures.h"

#include <csetjmp>
#include <cstdio>
#include <fmt/format.h>
#include <jpeglib.h>
#include <png.h>

namespace platform {
namespace {

using engine::Image;

constexpr std::array<uint8_t, 8> pngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::array<uint8_t, 3> jpegSignature{0xff, 0xd8, 0xff};

bool StartsWith(std::span<const uint8_t> bytes, std::span<const uint8_t> signature) {
    return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
}

/// Empty when a picture of that size may be decoded, else why not.
std::string SizeProblem(unsigned width, unsigned height) {
    if (width == 0 || height == 0)
        return fmt::format("the picture has no pixels ({} x {})", width, height);
    if (width > maxPictureSide || height > maxPictureSide)
        return fmt::format("the picture is {} x {} pixels, more than {} on a side", width, height, maxPictureSide);
    return "";
}

uint8_t* BytesOf(Image& image) {
    return reinterpret_cast<uint8_t*>(image.pixels.data());
}

std::optional<Image> DecodePng(std::span<const uint8_t> bytes, std::string& error) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    // The simplified reader catches libpng's errors itself and frees what it made.
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        error = fmt::format("the PNG picture could not be read: {}", png.message);
        return std::nullopt;
    }
    if (error = SizeProblem(png.width, png.height); !error.empty()) {
        png_image_free(&png);
        return std::nullopt;
    }

    png.format = PNG_FORMAT_RGBA;
    Image image{.size = {png.width, png.height}, .pixels = {}};
    image.pixels.resize(size_t(png.width) * png.height);
    if (!png_image_finish_read(&png, nullptr, BytesOf(image), 0, nullptr)) {
        error = fmt::format("the PNG picture could not be read: {}", png.message);
        return std::nullopt;
    }
    return image;
}

/// Turns libjpeg's errors into a jump back and its warnings into a note, for it would otherwise end the process or
/// show a damaged picture.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool damaged;
};

void OnJpegError(j_common_ptr decoder) {
    JpegErrors& errors = *reinterpret_cast<JpegErrors*>(decoder->err);
    errors.manager.format_message(decoder, errors.message);
    std::longjmp(errors.jump, 1);
}

void OnJpegMessage(j_common_ptr decoder, int level) {
    JpegErrors& errors = *reinterpret_cast<JpegErrors*>(decoder->err);
    // A level below 0 is a warning about damaged data, such as a file that ends too soon.
    if (level < 0 && !errors.damaged) {
        errors.manager.format_message(decoder, errors.message);
        errors.damaged = true;
    }
}

/// No object with a destructor lives across a call that may jump out of here on an error.
bool ReadJpeg(jpeg_decompress_struct& decoder, JpegErrors& errors, std::span<const uint8_t> bytes, Image& image) {
    if (setjmp(errors.jump))
        return false;

    jpeg_mem_src(&decoder, bytes.data(), bytes.size());
    jpeg_read_header(&decoder, TRUE);
    if (const std::string problem = SizeProblem(decoder.image_width, decoder.image_height); !problem.empty()) {
        fmt::format_to_n(errors.message, sizeof errors.message - 1, "{}", problem).out[0] = '\0';
        return false;
    }

    decoder.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&decoder);
    image.size = {decoder.output_width, decoder.output_height};
    image.pixels.resize(size_t(decoder.output_width) * decoder.output_height);
    while (decoder.output_scanline < decoder.output_height) {
        JSAMPROW row = BytesOf(image) + size_t(decoder.output_scanline) * decoder.output_width * 4;
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    jpeg_finish_decompress(&decoder);
    return !errors.damaged;
}

std::optional<Image> DecodeJpeg(std::span<const uint8_t> bytes, std::string& error) {
    jpeg_decompress_struct decoder{};
    JpegErrors errors{};
    decoder.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = OnJpegError;
    errors.manager.emit_message = OnJpegMessage;
    jpeg_create_decompress(&decoder);

    Image image;
    const bool read = ReadJpeg(decoder, errors, bytes, image);
    jpeg_destroy_decompress(&decoder);
    if (read)
        return image;
    error = fmt::format("the JPEG picture could not be read: {}", errors.message);
    return std::nullopt;
}

} // namespace

std::optional<engine::Image> DecodePicture(std::span<const uint8_t> bytes, std::string& error) {
    error.clear();
    if (StartsWith(bytes, pngSignature))
        return DecodePng(bytes, error);
    if (StartsWith(bytes, jpegSignature))
        return DecodeJpeg(bytes, error);
    error = "the bytes are neither a PNG nor a JPEG picture";
    return std::nullopt;
}

} // namespace platform
