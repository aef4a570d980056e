#include "promotion/server/media_kinds.h"

#include "promotion/server/test_clip.h"

#include <array>
#include <cstdio>
#include <fmt/format.h>
#include <jpeglib.h>
#include <png.h>
#include <stdexcept>

namespace promotion_server {
namespace {

constexpr int pictureSide = 64; // pixels
constexpr int jpegQuality = 90;

struct Rgb {
    unsigned char red, green, blue;
};

/// One colour for each name, by its FNV-1a hash.
Rgb ColourOf(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return {static_cast<unsigned char>(hash), static_cast<unsigned char>(hash >> 8),
            static_cast<unsigned char>(hash >> 16)};
}

std::vector<unsigned char> FlatRow(Rgb colour) {
    std::vector<unsigned char> row;
    for (int x = 0; x < pictureSide; ++x)
        row.insert(row.end(), {colour.red, colour.green, colour.blue});
    return row;
}

void AppendToText(png_structp png, png_bytep data, png_size_t length) {
    auto* bytes = static_cast<std::string*>(png_get_io_ptr(png));
    bytes->append(reinterpret_cast<const char*>(data), length);
}

/// The name goes into a text chunk, so that two names whose colours agree still give other bytes.
std::string MakePng(std::string_view name) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("a PNG file cannot be made");
    }
    std::string bytes;
    std::vector<unsigned char> row = FlatRow(ColourOf(name));
    std::string title(name);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("a PNG file cannot be made");
    }
    png_set_write_fn(png, &bytes, AppendToText, nullptr);
    png_set_IHDR(png, info, pictureSide, pictureSide, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_text text{.compression = PNG_TEXT_COMPRESSION_NONE, .key = const_cast<char*>("Title"), .text = title.data()};
    png_set_text(png, info, &text, 1);
    png_write_info(png, info);
    for (int y = 0; y < pictureSide; ++y)
        png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

std::string MakeJpeg(std::string_view name) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    errors.error_exit = [](j_common_ptr) { throw std::runtime_error("a JPEG file cannot be made"); };
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&jpeg, &buffer, &length);
    jpeg.image_width = pictureSide;
    jpeg.image_height = pictureSide;
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, jpegQuality, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    jpeg_write_marker(&jpeg, JPEG_COM, reinterpret_cast<const JOCTET*>(name.data()),
                      static_cast<unsigned int>(name.size()));
    std::vector<unsigned char> row = FlatRow(ColourOf(name));
    for (JSAMPROW rows[] = {row.data()}; jpeg.next_scanline < jpeg.image_height;)
        jpeg_write_scanlines(&jpeg, rows, 1);
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string bytes(reinterpret_cast<const char*>(buffer), length);
    free(buffer);
    return bytes;
}

std::string MakeJunk(std::string_view name) {
    return fmt::format("This is no picture and no video, only the made-up media {}.\n", name);
}

std::string MakeExpiry(std::string_view name) {
    return fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Error><Message>The address of {} is out of "
                       "date</Message><Expires>2000-01-01T00:00:00Z</Expires></Error>\n",
                       name);
}

struct KindName {
    std::string_view name;
    MediaKind kind;
};

constexpr std::array kindNames{KindName{"png", MediaKind::Png},   KindName{"jpg", MediaKind::Jpg},
                               KindName{"mp4", MediaKind::Mp4},   KindName{"mp4-tall", MediaKind::Mp4Tall},
                               KindName{"junk", MediaKind::Junk}, KindName{"expired", MediaKind::Expired}};

} // namespace

std::optional<MediaKind> MediaKindNamed(std::string_view word) {
    for (const KindName& entry : kindNames)
        if (entry.name == word)
            return entry.kind;
    return std::nullopt;
}

std::vector<std::string> MediaKindNames() {
    std::vector<std::string> names;
    for (const KindName& entry : kindNames)
        names.emplace_back(entry.name);
    return names;
}

ServedMedia MakeMedia(MediaKind kind, std::string_view name) {
    constexpr int forbidden = 403;
    switch (kind) {
    case MediaKind::Png:
        return {200, "image/png", MakePng(name)};
    case MediaKind::Jpg:
        return {200, "image/jpeg", MakeJpeg(name)};
    case MediaKind::Mp4:
        return {200, "video/mp4", MakeTestClip({160, 90}, name)};
    case MediaKind::Mp4Tall:
        return {200, "video/mp4", MakeTestClip({90, 160}, name)};
    case MediaKind::Junk:
        return {200, "application/octet-stream", MakeJunk(name)};
    case MediaKind::Expired:
        return {forbidden, "application/xml", MakeExpiry(name)};
    }
    throw std::logic_error("unknown media kind");
}

std::string ContentTypeOf(std::string_view fileName) {
    const auto extension = [&](std::string_view tail) { return fileName.ends_with(tail); };
    if (extension(".png"))
        return "image/png";
    if (extension(".jpg") || extension(".jpeg"))
        return "image/jpeg";
    if (extension(".mp4"))
        return "video/mp4";
    if (extension(".json"))
        return "application/json";
    return "application/octet-stream";
}

} // namespace promotion_server
