/*
 * Renders SVG with librsvg onto a cairo surface, turns the result into pixels with straight alpha
 * and writes them with stb. Both loaders hand their result or error to Draw, which owns it from
 * then on.
 */
#include "bake/art/picture.h"

#include <cmath>
#include <librsvg/rsvg.h>
#include <memory>
#include <stb_image_write.h>
#include <stdexcept>
#include <string>

namespace bake {
namespace {

// Ties a C object to its release function, which is part of the type, so the pointer carries no
// extra state.
template <auto release, class T>
auto Own(T* object) {
    return std::unique_ptr<T, decltype([](T* owned) { release(owned); })>(object);
}

[[noreturn]] void Fail(GError* error) {
    // The exception copies the message before the error is freed at the end of the statement.
    throw std::runtime_error(Own<g_error_free>(error)->message);
}

// Cairo stores colours multiplied by alpha, with alpha in the top byte. This divides it out again,
// rounding to nearest: a red of 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. Clear pixels
// leave early, before a division by zero.
Picture::Pixel FromPremultiplied(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0)
        return {};
    const auto channel = [&](int shift) { return uint8_t((((argb >> shift) & 255) * 255 + alpha / 2) / alpha); };
    return {channel(16), channel(8), channel(0), uint8_t(alpha)};
}

Picture Draw(RsvgHandle* loaded, GError* error) {
    if (!loaded)
        Fail(error);
    const auto drawing = Own<g_object_unref>(loaded);

    RsvgRectangle page{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(drawing.get(), &page.width, &page.height))
        throw std::runtime_error("the drawing needs a width and a height in pixels");

    Picture picture(std::lround(page.width), std::lround(page.height));
    const auto surface =
        Own<cairo_surface_destroy>(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.Width(), picture.Height()));
    const auto canvas = Own<cairo_destroy>(cairo_create(surface.get()));
    if (!rsvg_handle_render_document(drawing.get(), canvas.get(), &page, &error))
        Fail(error);
    // Cairo may hold back drawing, so it has to be flushed before the memory is read directly.
    cairo_surface_flush(surface.get());

    // One pointer can run through all rows, for at 4 bytes a pixel cairo adds no padding between
    // them.
    const auto* argb = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()));
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            picture.At(x, y) = FromPremultiplied(*argb++);
    return picture;
}

} // namespace

Picture Picture::FromSvgFile(const std::filesystem::path& file) {
    GError* error = nullptr;
    RsvgHandle* drawing = rsvg_handle_new_from_file(std::filesystem::absolute(file).c_str(), &error);
    return Draw(drawing, error);
}

Picture Picture::FromSvgText(std::string_view svg) {
    GError* error = nullptr;
    RsvgHandle* drawing = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    return Draw(drawing, error);
}

// Spreads outwards from all drawn pixels at once, one step at a time, so a clear pixel is reached
// first from a nearest one, counted in steps along rows and columns. In a row of red, clear, blue
// the red one is earlier in the queue, so the middle turns red. A picture with nothing drawn stays
// as it is.
void Picture::BleedColors() {
    std::vector<bool> colored(pixels.size());
    std::vector<int> front;
    for (int index = 0; index < width * height; ++index) {
        colored[index] = pixels[index].a > 0;
        if (colored[index])
            front.push_back(index);
    }

    // The queue grows inside the loop, so it is walked by index; iterators would not survive
    // push_back.
    for (size_t next = 0; next < front.size(); ++next) {
        const int from = front[next];
        for (const auto& [stepX, stepY] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int x = from % width + stepX;
            const int y = from / width + stepY;
            if (x < 0 || x >= width || y < 0 || y >= height || colored[y * width + x])
                continue;
            // Alpha stays 0, so the picture looks the same.
            At(x, y) = {pixels[from].r, pixels[from].g, pixels[from].b, 0};
            colored[y * width + x] = true;
            front.push_back(y * width + x);
        }
    }
}

void Picture::WritePng(const std::filesystem::path& file) const {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    // The size of a Pixel doubles as the number of channels, 4. The final 0 tells stb that rows
    // follow each other without gaps.
    if (!stbi_write_png(file.c_str(), width, height, sizeof(Pixel), pixels.data(), 0))
        throw std::runtime_error("cannot write " + file.string());
}

void Picture::WriteJpeg(const std::filesystem::path& file) const {
    constexpr int quality = 90; // of 100; no banding in the skies, and a quarter of the PNG's size
    std::vector<uint8_t> rgb;
    rgb.reserve(pixels.size() * 3);
    for (const Pixel& pixel : pixels)
        rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});

    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    if (!stbi_write_jpg(file.c_str(), width, height, 3, rgb.data(), quality))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace bake
