#pragma once

#include "frontend/meters/refilling_meter.h"

/// The life meter, which gains a point after each wait, in every scene.
class PPAdder final : public RefillingMeter {
public:
    /// Where the life cells read the points.
    static constexpr const char* lifeKey = "playerLife";

    /// The points as last stored.
    int playerLife = 0;
    float nowLifeWaitTime = 0; // seconds to the next point
    /// The timer runs.
    bool waitToAddOne = true;

    static engine::Ref<PPAdder> GetSington();

    void AddPlayerLife(int amount);
    void DecreasePLayerLife();
    /// What the panels count down: nothing while life is full.
    float SecondsToShow() const;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void SetLife(int points);

    static inline engine::StaticRef<PPAdder> sington;

    DESCRIBE(PPAdder, RefillingMeter, playerLife, nowLifeWaitTime, waitToAddOne, sington, AddPlayerLife,
             DecreasePLayerLife)
};
