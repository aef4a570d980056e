#pragma once

#include "engine/render/texture.h"
#include "services/hub/sdk_component.h"

/// A retired house banner. It complains and switches its object off; none of its fields is used.
class houseadnew : public SDKComponent {
public:
    std::string analyticsKeyWord;
    bool sendAnalyticsEvnet = true;
    std::string androidBannerId;
    std::string iosBannerId;
    engine::Asset<engine::Texture> picture;
    std::string link;
    float showChangce = 1;
    std::vector<int> showCount;
    std::string saveKey = "Ad";

    void FreashData() override {}

private:
    void OnCreate() override;

    DESCRIBE(houseadnew, SDKComponent, analyticsKeyWord, sendAnalyticsEvnet, androidBannerId, iosBannerId, picture,
             link, showChangce, showCount, saveKey)
};
