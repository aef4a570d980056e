#pragma once

#include "engine/scene/scene.h"

class DropDownItem;
class SDKBannerAdComponent;

/// A test panel for the banner: lists choose its size, its place on the screen and whether it must be a house banner.
class SDKBannarTest : public engine::Component {
public:
    engine::Ref<SDKBannerAdComponent> networkBannerLoader;
    std::vector<engine::Ref<DropDownItem>> bannerSizeTypeItemList;
    std::vector<engine::Ref<DropDownItem>> positionTypeItemList;
    std::vector<engine::Ref<DropDownItem>> bannerPromotOptionTypeItemList;
    /// Not read.
    std::vector<std::string> bannerSizeTypes;
    std::vector<std::string> positionTypes;

    static constexpr std::string_view bannerOffTip = "变现横幅广告已关闭。只允许 使用 强制自宣横幅广告";

    void InitFoldItems();
    void ChangeNetworkBannerSizeType(engine::Ref<DropDownItem> list);
    void ChangeLayoutPosition(engine::Ref<DropDownItem> list);
    void ChangeNetworkBannerPromotOptionType(engine::Ref<DropDownItem> list);
    void CloseBannerAd();
    void ShowBannerAd();

private:
    void OnFirstFrame() override { InitFoldItems(); }

    DESCRIBE(SDKBannarTest, Component, networkBannerLoader, bannerSizeTypeItemList, positionTypeItemList,
             bannerPromotOptionTypeItemList, bannerSizeTypes, positionTypes, InitFoldItems, ChangeNetworkBannerSizeType,
             ChangeLayoutPosition, ChangeNetworkBannerPromotOptionType, CloseBannerAd, ShowBannerAd)
};
