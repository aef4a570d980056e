#pragma once

#include "engine/scene/scene.h"

/// The screen on which cash is had for watching ads.
class Shop : public engine::Component {
public:
    /// Fades to the shop. Asked for in the shop it does nothing, or Back could never leave.
    static void Visit();

    /// To the scene that the player came from.
    void Back();
    /// Pays without any test, so bind it only to a reward.
    void GetVideoRew();

    DESCRIBE(Shop, Component, Back, GetVideoRew)
};
