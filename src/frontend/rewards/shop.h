#pragma once

#include "engine/scene/scene.h"

namespace engine {
class Label;
}
class GetRewardAnim;

/// The screen on which cash is had for watching ads, and for installing the house's other games.
class Shop : public engine::Component {
public:
    /// Fades to the shop. Asked for in the shop it does nothing, or Back could never leave.
    static void Visit();

    /// To the scene that the player came from.
    void Back();
    /// Pays without any test, so bind it only to a reward.
    void GetVideoRew();
    /// Pays the offer wall's claimed total at once, and flies "+N" to the counter.
    void GetOfferWallReward(int total);

    /// The flight of the offer wall's reward and its text; either may be none.
    engine::Ref<GetRewardAnim> offerWallRewardAnim;
    engine::Ref<engine::Label> offerWallRewardText;

    DESCRIBE(Shop, Component, offerWallRewardAnim, offerWallRewardText, Back, GetVideoRew, GetOfferWallReward)
};
