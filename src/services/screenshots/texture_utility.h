#pragma once

#include "engine/render/image.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout/rect.h"

#include <memory>

namespace MobileScreenshot {

/// Where the logo sits on a screenshot, numbered as text anchors are.
using TextAnchor = engine::Alignment;

/// The picture work of a screenshot: the size it is saved at, its scaling and the logo in its corner. Rows and
/// pixel indices count from the bottom row, while the pictures themselves are stored top row first.
class TextureUtility : public engine::Component {
public:
    using Picture = std::shared_ptr<const engine::Image>;

    /// The target size fitted to the screen's shape, both sides cut down to multiples of 8.
    static engine::Vec2 GetFitScreenshotSize(engine::Vec2 size);
    /// The same for a given screen, which is what the other form uses.
    static engine::Vec2 GetFitScreenshotSize(engine::Vec2 size, engine::Pixels screen);

    /// A new picture with the logo blended in; the source itself when there is no logo.
    static Picture CombineTexture(const Picture& source, const Picture& logo, TextAnchor anchor, float alpha);
    /// The pixel of the big picture under pixel (smallX, smallY) of the small one placed at the anchor.
    static void GetIndex(TextAnchor anchor, engine::Pixels small, engine::Pixels big, int smallX, int smallY, int& bigX,
                         int& bigY);
    static int LengthIndex(int width, int height, int x, int y);
    /// The addition over the source by its alpha times the strength; the source keeps its alpha.
    static engine::PackedColor CaculateCombineColor(engine::PackedColor source, engine::PackedColor addition,
                                                    float strength);
    static float CaculateCombineAlpha(float alpha1, float alpha2);
    static float CaculateCombineRGB(float rgb1, float alpha1, float rgb2, float alpha2);

    /// A clear picture; mipmaps are not kept here.
    static std::shared_ptr<engine::Image> CreateTexture(int width, int height);
    /// Opaque, every pixel the colour.
    static Picture CreateColorTexture(engine::Color color, engine::Vec2 size);
    static Picture CreateColorTexture(engine::Color color, int width, int height);
    static Picture InstanceTexture(const Picture& source);
    /// Bilinear samples of the source at (x / width, y / height), without a half-pixel offset.
    static Picture ScaleTexture(const Picture& source, int width, int height);
    static Picture ScaleTexture(const Picture& source, engine::Vec2 size);

    DESCRIBE(TextureUtility, Component)
};

} // namespace MobileScreenshot
