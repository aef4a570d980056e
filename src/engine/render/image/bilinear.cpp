/*
 * Blends four neighbouring pixels by first mixing along the upper and lower rows, then between the
 * two results.
 */
#include "engine/render/image/bilinear.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The two pixels around a coordinate along one side, and the share of the second.
struct Span {
    int first;
    int second;
    float share;
};

Span SpanAt(float coordinate, int side) {
    // Pixel centres lie at halves: on a side of 4, coordinate 0.5 gives 1.5, so pixels 1 and 2
    // share equally.
    const float centre = coordinate * static_cast<float>(side) - 0.5f;
    const float below = std::floor(centre);
    const int first = static_cast<int>(below);
    // At coordinate 0 the pixels would be -1 and 0; both become 0, so the share no longer matters.
    return {std::clamp(first, 0, side - 1), std::clamp(first + 1, 0, side - 1), centre - below};
}

} // namespace

Vec4 SampleBilinear(const Image& image, Vec2 point) {
    if (image.size.x <= 0 || image.size.y <= 0 || image.pixels.empty())
        return Vec4(0);

    const Span across = SpanAt(point.x, image.size.x);
    const Span down = SpanAt(point.y, image.size.y);
    const auto at = [&](int x, int y) { return Vec4(image.pixels[y * image.size.x + x]) / 255.0f; };
    const Vec4 upper = glm::mix(at(across.first, down.first), at(across.second, down.first), across.share);
    const Vec4 lower = glm::mix(at(across.first, down.second), at(across.second, down.second), across.share);
    return glm::mix(upper, lower, down.share);
}

} // namespace engine
