/*
 * Lays out the banner's card from a type, a position and the size presets of the present
 * orientation. OnEnable and Load both go through SetToTargetLayout, which stores the two choices
 * and has FreshLayout work out size and place. FreshLayout reads only stored state, so it can be
 * called again alone, for instance after the window turns.
 */
#include "promotion/items/promot_banner.h"

#include "engine/ui/canvas.h"
#include "promotion/manager/promot_system_managers.h"
#include "promotion/orientation/promot_orientation_manager.h"
#include "promotion/protocol/promot_debug.h"

#include <fmt/format.h>

using namespace engine;

namespace PromotSystem {

// The result points into the given list and is good only while that list stays unchanged.
const PromotBanner::PromotBannerSizePreset*
PromotBanner::PromotBannerSizePreset::GetSizePreset(const std::vector<PromotBannerSizePreset>& list,
                                                    PromotBannerType type) {
    for (const PromotBannerSizePreset& preset : list)
        if (preset.type == type)
            return &preset;
    return nullptr;
}

Vec2 PromotBanner::PromotBannerSizePreset::GetBannerSize(float canvasWidth) const {
    // The width loses its fraction before the ratio applies: 1000.7 at 0.6 gives 600. The height
    // does not depend on the canvas.
    return {static_cast<float>(static_cast<int>(canvasWidth)) * lengthRation, heightPreset};
}

PromotBanner* PromotBanner::Load(Ref<PromotBanner>& item, PromotBannerType type, PromotBannerPosition position) {
    PromotBanner* banner = Display(item);
    // Follows Display, so that the arguments given here replace any choice that OnEnable took from
    // the manager.
    if (banner)
        banner->SetToTargetLayout(type, position);
    return banner;
}

void PromotBanner::SetToTargetLayout(PromotBannerType type, PromotBannerPosition position) {
    nowType = type;
    nowPosition = position;
    FreshLayout();
}

bool PromotBanner::IsPromotInfoReady() {
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    return manager && manager->IsPromotBannerReady();
}

PromotItem::Game PromotBanner::GetPromotInfo(const Game& cullItem) {
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    return manager ? manager->GetPromotBannerInfo(true, cullItem) : nullptr;
}

const std::vector<PromotBanner::PromotBannerSizePreset>& PromotBanner::bannerSizePreset() const {
    // Any direction other than LandscapeLeft uses the portrait presets.
    return PromotOrientationManager::screenDirection() == ScreenOrientation::LandscapeLeft ? bannerSizeLandscapePreset
                                                                                           : bannerSizePortraitPreset;
}

void PromotBanner::OnEnable() {
    const PromotBannerShowOptions& options = PromotSystemManagers::preBannerShowOptions();
    SetToTargetLayout(options.Size, options.Position);
}

CanvasScaler* PromotBanner::canvasScaler() {
    // Searched for again on each call until one is found, then kept.
    if (!_canvasScaler)
        _canvasScaler = Object().FindAbove<CanvasScaler>();
    return _canvasScaler.Get();
}

void PromotBanner::FreshLayout() {
    const PromotBannerSizePreset* preset = PromotBannerSizePreset::GetSizePreset(bannerSizePreset(), nowType);
    PromotDebug::Log(fmt::format("Type {}, Position {}", ToText(nowType), ToText(nowPosition)), *this);
    // Without a preset the card keeps the size and place it had.
    if (!preset) {
        PromotDebug::Log(fmt::format("Not Such Type Banner:{}", ToText(nowType)), *this);
        return;
    }
    CanvasScaler* scaler = canvasScaler();
    UiRect* card = detailItem ? detailItem->rectTransform() : nullptr;
    if (!scaler || !card) {
        PromotDebug::LogError(scaler ? "The banner has no card to lay out" : "The banner has no canvas scaler above it",
                              *this);
        return;
    }

    const Vec2 size = preset->GetBannerSize(scaler->referenceSize.x);
    const bool top = nowPosition == PromotBannerPosition::Top;
    card->SetPivot({0.5f, 0.5f});
    card->SetSize(size);
    PromotDebug::Log(fmt::format("{} -> banner size :({:.1f}, {:.1f})", Object().name, size.x, size.y), *this);
    // Anchored to the middle of the edge, with the pivot at the card's centre, the card must move
    // inwards by half its height to lie flush. At height 100 that is -50 at the top and 50 at the
    // bottom.
    const Vec2 edge{0.5f, top ? 1.0f : 0.0f};
    card->SetAnchor(Anchor{edge, edge});
    card->SetPosition({0, top ? -size.y / 2 : size.y / 2});
}

} // namespace PromotSystem
