#pragma once

#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/video/video_player.h"

/// Sizes a video's picture to fit its area in one of six ways, so that a tall or a wide clip keeps its shape.
class PromotVideoAspectAdjust : public engine::Component {
public:
    enum class AspectAdjustType {
        NoScaling,
        FitVertically,
        FitHorizontally,
        FitInside,
        FitOutside,
        FitBetweenInsideAndOutSide
    };
    BOOST_DESCRIBE_NESTED_ENUM(AspectAdjustType, NoScaling, FitVertically, FitHorizontally, FitInside, FitOutside,
                               FitBetweenInsideAndOutSide)

    AspectAdjustType adjustType = AspectAdjustType::NoScaling;
    /// Taken from limitAreaRect every frame.
    engine::Vec2 limitAreaSize{96, 96};
    /// None for its own rectangle.
    engine::Ref<engine::UiRect> limitAreaRect;
    /// The first place the picture's size is read from.
    engine::Ref<engine::VideoPlayer> videoPlayer;
    /// The image that is sized, and the second place; none for the first child's.
    engine::Ref<engine::UiImage> videoImage;
    /// Sized when there is no videoImage, and the third place.
    engine::Ref<engine::UiImage> spriteImage;

    void FreshImageSize();
    engine::UiRect* adjustTargetRect();
    const engine::Texture* sourceTexture() const;
    /// The item's rectangle, kept in the field while it stays on the item's object.
    template <class Item>
    static engine::UiRect* CheckAndGetRectTransform(engine::Ref<engine::UiRect>& field, const Item* item) {
        if (!item)
            field = nullptr;
        else if (!field || &field->Object() != &item->Object())
            field = item->Object().template Get<engine::UiRect>();
        return field.Get();
    }

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Vec2 videoSourceSize{100, 100};
    /// Horizontal and vertical scale, and the one used.
    engine::Vec3 sizeScale{1, 1, 0};
    engine::Vec2 targetSize{100, 100};
    engine::Ref<engine::UiRect> _adjustTargetRect;

    DESCRIBE(PromotVideoAspectAdjust, Component, adjustType, limitAreaSize, videoSourceSize, sizeScale, targetSize,
             limitAreaRect, _adjustTargetRect, videoPlayer, videoImage, spriteImage, FreshImageSize)
};
