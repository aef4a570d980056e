/*
 * Works out the size a screenshot is saved at, scales pictures to a size and blends a logo into
 * them. Pictures are shared as pointers to const images, so a method that changes pixels builds a
 * new image and leaves its input alone. Coordinates count rows from the bottom, and StoredIndex
 * turns them into positions in the pixel vector, whose first row is the top one. CombineTexture
 * asks GetIndex where each logo pixel lands and CaculateCombineColor what it becomes there. There
 * is no shared state.
 */
#include "services/screenshots/texture_utility.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/image/bilinear.h"

#include <cmath>

namespace MobileScreenshot {
namespace {

using namespace engine;

/// Screens are brought down to the target in steps of this share of their size.
constexpr float scaleStep = 0.05f;
/// Saved sides are multiples of this many pixels.
constexpr int sideMultiple = 8;

/// The storage index of a pixel whose row counts from the bottom.
size_t StoredIndex(Pixels size, int x, int rowFromBottom) {
    // In a picture 4 wide and 3 high, x 1 in the bottom row gives (3 - 1 - 0) * 4 + 1 = 9. Both
    // coordinates must lie inside the picture, because a negative one would turn into a huge
    // index.
    return static_cast<size_t>(size.y - 1 - rowFromBottom) * static_cast<size_t>(size.x) + static_cast<size_t>(x);
}

// The cast drops the fraction, so 540 gives 67.5, then 67, then 536. A side under 8 becomes 0.
int CutToMultiple(float side) {
    return static_cast<int>(side * (1.0f / sideMultiple)) * sideMultiple;
}

} // namespace

Vec2 TextureUtility::GetFitScreenshotSize(Vec2 size) {
    return GetFitScreenshotSize(size, Pixels(Input::ScreenSize()));
}

// Only the longer side of the target counts, and the screen keeps its shape until the final cut.
// For a target of 1280 x 720 and a screen of 2400 x 1080 the ratio is 0.533, which is 10 whole
// steps or a scale of 0.5. That gives 1200 x 540, cut to 1200 x 536.
Vec2 TextureUtility::GetFitScreenshotSize(Vec2 size, Pixels screen) {
    const float limit = std::max(size.x, size.y);
    const float longest = static_cast<float>(std::max(screen.x, screen.y));
    float width = static_cast<float>(screen.x);
    float height = static_cast<float>(screen.y);
    // A screen that already fits is not enlarged; its sides are only cut to multiples.
    if (longest > limit) {
        const float ratio = limit / longest;
        const int steps = static_cast<int>(ratio / scaleStep);
        const float scale = static_cast<float>(steps) * scaleStep;
        width *= scale;
        height *= scale;
    }

    const Vec2 fitted(CutToMultiple(width), CutToMultiple(height));
    LogInfo("Screen Size ({}, {}), Target Size ({}, {})", screen.x, screen.y, fitted.x, fitted.y);
    return fitted;
}

TextureUtility::Picture TextureUtility::CombineTexture(const Picture& source, const Picture& logo, TextAnchor anchor,
                                                       float alpha) {
    // Without a source the result is none as well, even when there is a logo.
    if (!logo || !source)
        return source;

    auto combined = std::make_shared<Image>(*source);
    for (int lx = 0; lx < logo->size.x; ++lx) {
        for (int ly = 0; ly < logo->size.y; ++ly) {
            int px = 0, py = 0;
            GetIndex(anchor, logo->size, source->size, lx, ly, px, py);
            // A logo larger than the picture gets negative offsets, so the parts that hang over
            // the edge are skipped here before they can index outside the pixels.
            if (px < 0 || py < 0 || px >= source->size.x || py >= source->size.y)
                continue;

            const size_t at = StoredIndex(source->size, px, py);
            combined->pixels[at] =
                CaculateCombineColor(source->pixels[at], logo->pixels[StoredIndex(logo->size, lx, ly)], alpha);
        }
    }
    return combined;
}

void TextureUtility::GetIndex(TextAnchor anchor, Pixels small, Pixels big, int smallX, int smallY, int& bigX,
                              int& bigY) {
    // A value that names none of the nine places stands at the lower right, as the last case of the rule has it.
    const int place = static_cast<int>(anchor);
    const engine::Vec2 share = engine::SpotOf(place >= 0 && place <= 8 ? anchor : TextAnchor::LowerRight).share;
    // The share splits the free room between the two sizes: with 100 against 20 pixels, a share of
    // 0.5 shifts by 40 and a share of 1 by 80.
    bigX = smallX + engine::Truncate(share.x * static_cast<float>(big.x - small.x));
    bigY = smallY + engine::Truncate(share.y * static_cast<float>(big.y - small.y));
}

// Plain row-by-row index without the flip of StoredIndex: width 4, x 1 and y 2 give 9. The height
// plays no part.
int TextureUtility::LengthIndex(int width, int, int x, int y) {
    return x + width * y;
}

PackedColor TextureUtility::CaculateCombineColor(PackedColor source, PackedColor addition, float strength) {
    const float share = static_cast<float>(addition.a) / 255.0f * strength;
    // With alpha 255 and strength 0.5 the share is 0.5, so 200 over 100 gives 150. Adding 0.5
    // makes the cast round to nearest, and the clamp keeps a strength outside 0 to 1 from
    // overflowing the byte.
    const auto blend = [&](uint8_t below, uint8_t above) {
        const float mixed = static_cast<float>(above) * share + static_cast<float>(below) * (1 - share);
        return static_cast<uint8_t>(std::clamp(mixed + 0.5f, 0.0f, 255.0f));
    };
    return {blend(source.r, addition.r), blend(source.g, addition.g), blend(source.b, addition.b), source.a};
}

// Coverage of two layers together: 0.5 and 0.5 give 0.75, and the result stays within 0 to 1 when
// both inputs do.
float TextureUtility::CaculateCombineAlpha(float alpha1, float alpha2) {
    return alpha1 + alpha2 - alpha1 * alpha2;
}

// The second colour lies over the first, and the first one's alpha has no influence: 1 at alpha
// 0.25 over 0.2 gives 0.4.
float TextureUtility::CaculateCombineRGB(float rgb1, float, float rgb2, float alpha2) {
    return rgb2 * alpha2 + (1 - alpha2) * rgb1;
}

std::shared_ptr<Image> TextureUtility::CreateTexture(int width, int height) {
    // Negative sides become 0, since they would otherwise turn into an enormous vector length.
    const Pixels size(std::max(width, 0), std::max(height, 0));
    return std::make_shared<Image>(Image{size, std::vector<PackedColor>(static_cast<size_t>(size.x) * size.y)});
}

TextureUtility::Picture TextureUtility::CreateColorTexture(Color color, Vec2 size) {
    return CreateColorTexture(color, static_cast<int>(size.x), static_cast<int>(size.y));
}

TextureUtility::Picture TextureUtility::CreateColorTexture(Color color, int width, int height) {
    auto picture = CreateTexture(width, height);
    PackedColor opaque = Pack(color);
    opaque.a = 255;
    std::ranges::fill(picture->pixels, opaque);
    return picture;
}

// Copies the pixels, not just the pointer; none stays none.
TextureUtility::Picture TextureUtility::InstanceTexture(const Picture& source) {
    return source ? std::make_shared<Image>(*source) : nullptr;
}

// Without a source the result is a clear picture of the asked size. A width or height of 0 leaves
// the loops empty, so the divisions below do not meet a zero.
TextureUtility::Picture TextureUtility::ScaleTexture(const Picture& source, int width, int height) {
    auto scaled = CreateTexture(width, height);
    if (!source)
        return scaled;

    for (int y = 0; y < scaled->size.y; ++y) {
        // The sampler counts from the top, these rows from the bottom.
        const float fromTop = 1 - static_cast<float>(y) / static_cast<float>(height);
        for (int x = 0; x < scaled->size.x; ++x) {
            const Vec4 colour = SampleBilinear(*source, {static_cast<float>(x) / static_cast<float>(width), fromTop});
            scaled->pixels[StoredIndex(scaled->size, x, y)] =
                PackedColor(glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f);
        }
    }
    return scaled;
}

TextureUtility::Picture TextureUtility::ScaleTexture(const Picture& source, Vec2 size) {
    return ScaleTexture(source, static_cast<int>(size.x), static_cast<int>(size.y));
}

} // namespace MobileScreenshot
