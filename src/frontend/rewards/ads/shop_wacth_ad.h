#pragma once

#include "frontend/rewards/ads/rationed_ad_button.h"

/// The shop's rationed offer of cash. Its looks are the tweens "WatchAd", "NoAdToWatch" and "Wait"; a tap tests
/// nothing, so a hidden look must take no click.
class ShopWacthAd : public RationedAdButton {
public:
    int coinCount = 1000;

    void OnWatchVideo();
    void ChangeCoin(int count);
    void OnRewardAdCompleted() override;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void ShowState();

    DESCRIBE(ShopWacthAd, RationedAdButton, coinCount, OnWatchVideo, ChangeCoin)
};
