#pragma once

#include "frontend/meters/panels/refill_panel.h"

/// The fuel panel: wait for the tank to fill, or watch an ad for some now.
class OilAddCanvas final : public RefillPanel {
public:
    /// None while no fuel panel is open.
    static inline engine::StaticRef<OilAddCanvas> instance;

    float watchAdAwardPesent = 50; // units of fuel
    engine::Ref<engine::Label> watchAdAwardPesentText;
    /// Shown only in a level.
    engine::Ref<engine::SceneObject> garageButton;

    void CheckBuyState() override;
    void StartFreshData();
    void FreshTime() override;
    void OnClose() override;
    void OnGarage();

private:
    void OnFirstFrame() override;
    void Refill() override;

    DESCRIBE(OilAddCanvas, RefillPanel, instance, watchAdAwardPesent, watchAdAwardPesentText, garageButton,
             StartFreshData, OnGarage)
};
