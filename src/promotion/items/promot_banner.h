#pragma once

#include "promotion/items/promot_item.h"

namespace engine {
class CanvasScaler;
}

namespace PromotSystem {

/// The house banner: one game's strip at the top or the bottom edge of the screen, sized by presets per orientation.
class PromotBanner : public PromotItem {
public:
    /// The banner's size for one type.
    struct PromotBannerSizePreset {
        PromotBannerType type = PromotBannerType::Banner;
        /// The banner's width as a share of the canvas's reference width.
        float lengthRation = 0.6f;
        float heightPreset = 100; // reference units

        /// The first of that type, or none.
        static const PromotBannerSizePreset* GetSizePreset(const std::vector<PromotBannerSizePreset>& list,
                                                           PromotBannerType type);
        engine::Vec2 GetBannerSize(float canvasWidth) const;

        DESCRIBE_RECORD(PromotBannerSizePreset, type, lengthRation, heightPreset)
    };

    PromotBannerType nowType = PromotBannerType::SmartBanner;
    PromotBannerPosition nowPosition = PromotBannerPosition::Top;

    /// Shown, with a game picked, and laid out at that place.
    static PromotBanner* Load(engine::Ref<PromotBanner>& item, PromotBannerType type, PromotBannerPosition position);
    void SetToTargetLayout(PromotBannerType type, PromotBannerPosition position);
    void FreshLayout();

    bool IsPromotInfoReady() override;
    /// The presets of the window's present orientation.
    const std::vector<PromotBannerSizePreset>& bannerSizePreset() const;

protected:
    Game GetPromotInfo(const Game& cullItem) override;

private:
    /// Takes the place and size that the manager was last asked for.
    void OnEnable() override;
    engine::CanvasScaler* canvasScaler();

    engine::Ref<engine::CanvasScaler> _canvasScaler;
    std::vector<PromotBannerSizePreset> bannerSizeLandscapePreset;
    std::vector<PromotBannerSizePreset> bannerSizePortraitPreset;

    DESCRIBE(PromotBanner, PromotItem, _canvasScaler, nowType, nowPosition, bannerSizeLandscapePreset,
             bannerSizePortraitPreset, FreshLayout)
};

} // namespace PromotSystem
