#pragma once

#include "foundation/data/records.h"
#include "services/hub/sdk_component.h"

namespace engine {
class Graphic;
class Label;
class UiImage;
} // namespace engine

/// One map of the map select. It chooses the map, and unlocks it for cash or for an ad.
class SceneButton : public SDKComponent {
public:
    engine::Ref<engine::Label> sceneName;
    engine::Ref<engine::Label> needCoin;
    engine::Ref<engine::UiImage> view;
    engine::Ref<engine::Graphic> lockImage;
    /// The frame of the chosen map.
    engine::Ref<engine::Graphic> outLine;
    /// The ways to unlock it. While the map is chosen they stand at "BuyPosition1" and "BuyPosition2".
    engine::Ref<engine::SceneObject> buyButton, buyButton2;
    std::shared_ptr<SceneDataRecord> data;

    void LoadData(const std::string& key);
    void FreashSceneChoose();
    /// A second click on an unlocked map goes on to the garage.
    void OnClick();

    void OnBuy();
    void BuyYes();
    void OnRewardAdCompleted() override { Unlock(); }
    void WhyNoAd();
    void GoShop();

private:
    void OnCreate() override;
    bool IsChosen() const;
    void ShowAsChosen();
    void Unlock();

    DESCRIBE(SceneButton, SDKComponent, sceneName, needCoin, view, lockImage, outLine, buyButton, buyButton2, data,
             LoadData, FreashSceneChoose, OnClick, OnBuy, BuyYes, WhyNoAd, GoShop)
};
