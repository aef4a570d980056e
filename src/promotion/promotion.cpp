/*
 * Keeps the run's one Promotion in a per-run slot, which starts as a LivePromotion, and tests
 * interstitial positions against the allowed list.
 */
#include "promotion/promotion.h"

#include "engine/core/per_run.h"
#include "promotion/manager/live_promotion.h"

#include <algorithm>

namespace PromotSystem {
namespace {

engine::PerRun<std::unique_ptr<Promotion>> current([](auto& first) { first = std::make_unique<LivePromotion>(); });

} // namespace

bool PromotionState::CheckAllowInterstitialAd(InterstitialAdPosition position) const {
    return allowedPositions.empty() || std::ranges::count(allowedPositions, position) > 0;
}

Promotion& Promotion::Get() {
    return **current;
}

// The old promotion dies here, and references from an earlier Get with it.
void Promotion::Replace(std::unique_ptr<Promotion> promotion) {
    *current = std::move(promotion);
}

} // namespace PromotSystem
