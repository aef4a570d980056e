#pragma once

#include "engine/scene/scene.h"

/// A reward that is credited when its flight ends, or sooner if the scene or the game ends first; always exactly once.
class PendingCredit : public engine::Component {
public:
    /// The seconds are unscaled.
    static void SettleAfter(float seconds, std::function<void()> credit);

private:
    void OnQuit() override { Settle(); }
    void OnDestroy() override { Settle(); }

    engine::Task SettleLater(float seconds);
    void Settle();

    std::function<void()> credit;

    DESCRIBE(PendingCredit, Component)
};
