#pragma once

#include "engine/scene/scene.h"

namespace engine {
class Label;
}

/// The cash counter, which also leads to the shop.
class Coins : public engine::Component {
public:
    engine::Ref<engine::Label> text;

    void FreashCoins();
    void OnShop();

private:
    void OnFirstFrame() override;

    DESCRIBE(Coins, Component, text, FreashCoins, OnShop)
};
