/*
 * Fits a picture into its area anew each frame, so a changed area or a new clip is followed
 * without a call from outside. The area's size and the picture's size give two ratios, adjustType
 * chooses how they are used, and the result is set on the image's rectangle.
 */
#include "promotion/items/promot_video_aspect_adjust.h"

using engine::Vec2;

void PromotVideoAspectAdjust::OnCreate() {
    if (!limitAreaRect)
        limitAreaRect = Object().Get<engine::UiRect>();
    engine::SceneObject* first = Object().Child(0);
    if (!videoImage && first)
        videoImage = first->Get<engine::UiImage>();
    if (!spriteImage && first)
        spriteImage = first->Get<engine::UiImage>();
}

void PromotVideoAspectAdjust::OnFrame() {
    FreshImageSize();
}

const engine::Texture* PromotVideoAspectAdjust::sourceTexture() const {
    // A set player decides alone: while it has no picture the result is null, the images are not
    // tried, and the last known size stays in use.
    if (videoPlayer)
        return videoPlayer->Picture().get();
    if (videoImage)
        return videoImage->sprite.get();
    if (spriteImage)
        return spriteImage->sprite.get();
    return nullptr;
}

engine::UiRect* PromotVideoAspectAdjust::adjustTargetRect() {
    if (videoImage)
        return CheckAndGetRectTransform(_adjustTargetRect, videoImage.Get());
    if (spriteImage)
        return CheckAndGetRectTransform(_adjustTargetRect, spriteImage.Get());
    return _adjustTargetRect.Get();
}

void PromotVideoAspectAdjust::FreshImageSize() {
    if (limitAreaRect)
        limitAreaSize = limitAreaRect->Size();
    if (const engine::Texture* source = sourceTexture())
        videoSourceSize = Vec2(source->Size());

    const float sx = limitAreaSize.x / videoSourceSize.x;
    const float sy = limitAreaSize.y / videoSourceSize.y;
    sizeScale = {sx, sy, 1};
    // Both ratios together stretch the picture to exactly the area, and NoScaling keeps this size.
    // The other types replace it below with one scale for both axes.
    Vec2 size = videoSourceSize * Vec2(sx, sy);
    switch (adjustType) {
    case AspectAdjustType::NoScaling:
        break;
    case AspectAdjustType::FitVertically:
        sizeScale.z = sy;
        break;
    case AspectAdjustType::FitHorizontally:
        sizeScale.z = sx;
        break;
    // For an area of 200 x 100 and a picture of 100 x 100 the ratios are 2 and 1: inside gives 100
    // x 100, outside 200 x 200, and the default's mean of 1.5 gives 150 x 150.
    case AspectAdjustType::FitInside:
        sizeScale.z = std::min(sx, sy);
        break;
    case AspectAdjustType::FitOutside:
        sizeScale.z = std::max(sx, sy);
        break;
    default:
        sizeScale.z = (sx + sy) / 2;
        break;
    }
    if (adjustType != AspectAdjustType::NoScaling)
        size = videoSourceSize * sizeScale.z;

    targetSize = glm::ceil(size);
    if (engine::UiRect* target = adjustTargetRect())
        target->SetSize(targetSize);
}
