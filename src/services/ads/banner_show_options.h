#pragma once

#include "engine/scene/reflection/describe.h"
#include "platform/ads/ad_network.h"
#include "promotion/protocol/promot_types.h"

/// Where a banner goes. The size matters only to the house banner that may take its place.
struct BannerShowOptions {
    platform::BannerPosition Position = platform::BannerPosition::TopCenter;
    PromotSystem::PromotBannerType Size = PromotSystem::PromotBannerType::SmartBanner;

    bool operator==(const BannerShowOptions&) const = default;

    DESCRIBE_RECORD(BannerShowOptions, Position, Size)
};
