#include "promotion/promotion.h"

#include "engine/core/per_run.h"

#include <algorithm>

namespace PromotSystem {
namespace {

engine::PerRun<std::unique_ptr<Promotion>> current([](auto& first) { first = std::make_unique<SilentPromotion>(); });

} // namespace

bool PromotionState::CheckAllowInterstitialAd(InterstitialAdPosition position) const {
    return allowedPositions.empty() || std::ranges::count(allowedPositions, position) > 0;
}

Promotion& Promotion::Get() {
    return **current;
}

void Promotion::Replace(std::unique_ptr<Promotion> promotion) {
    *current = std::move(promotion);
}

void SilentPromotion::ShowMoreGamesList(ListOccasion, Callback, Callback onFail) {
    if (onFail)
        onFail();
}

} // namespace PromotSystem
