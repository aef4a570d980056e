/*
 * Opens a PNG file, sets libpng to turn its pixels into four bytes each, and hands out the rows in
 * order. The constructor reads as far as the size; later calls of ReadRows go on where the last
 * one stopped.
 */
#include "engine/render/png_reader.h"

#include "engine/core/node.h"

#include <png.h>

// The library reports a fault by jumping back to the last setjmp, so nothing with a destructor may be made after one.
namespace engine {
namespace {

void JumpBack(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void Ignore(png_structp, png_const_charp) {}

} // namespace

// Being a member with its own destructor, the decoder is freed even when the constructor of
// PngReader throws.
PngReader::Decoder::~Decoder() {
    png_destroy_read_struct(&png, &info, nullptr);
}

PngReader::PngReader(const std::filesystem::path& file)
    : file(file), stream(std::fopen(file.c_str(), "rb"), std::fclose) {
    auto& [png, info] = decoder;
    png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpBack, Ignore);
    info = png_create_info_struct(png);
    // libpng gives no info without a png, so this covers both.
    if (!stream || !info)
        Fail();
    if (setjmp(png_jmpbuf(png)))
        Fail();

    png_init_io(png, stream.get());
    png_read_info(png, info);
    // An interlaced picture comes in several passes over all its rows, which reading row by row
    // cannot serve.
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE)
        Fail();

    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 255, PNG_FILLER_AFTER);
    size = Pixels(png_get_image_width(png, info), png_get_image_height(png, info));
}

void PngReader::ReadRows(std::span<uint8_t> rgba) {
    // The jump needs a stack frame that still exists, so the constructor's setjmp cannot be
    // reused.
    if (setjmp(png_jmpbuf(decoder.png)))
        Fail();

    for (size_t start = 0; start < rgba.size(); start += sizeof(PackedColor) * size.x)
        png_read_row(decoder.png, &rgba[start], nullptr);
}

void PngReader::Fail() const {
    throw ContentError(file.string() + ": the picture is damaged, or is not a plain PNG file");
}

} // namespace engine
