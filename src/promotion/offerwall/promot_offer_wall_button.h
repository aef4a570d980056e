#pragma once

#include "engine/scene/scene.h"

namespace engine {
class LayoutItem;
}

namespace PromotSystem {

/// The way into the offer wall on a game screen: hidden, and taking no room, while the wall is not offered; with its
/// collect look while a reward waits.
class PromotOfferWallButton : public engine::Component {
public:
    using Objects = std::vector<engine::Ref<engine::SceneObject>>;

    bool offerWallFlag = false;
    bool waitCliamStateFlag = true;
    /// Shown only while the wall is offered.
    engine::Ref<engine::SceneObject> childRootItem;
    /// The button's own place in its row.
    engine::Ref<engine::LayoutItem> rootLayoutElement;
    Objects waitCliamRewardStateItems;
    Objects notWaitClaimRewardStateItems;

    void ShowOfferWall();
    void TryClaimOfferWallReward();
    /// Either form refreshes the button; the argument changes nothing. Bound to an event, it takes `with: false`.
    void CheckButtonState(bool ignorePreState = false);
    void SetButtonState();

private:
    void OnCreate() override { CheckButtonState(); }
    void OnFrame() override { CheckButtonState(); }

    DESCRIBE(PromotOfferWallButton, Component, offerWallFlag, waitCliamStateFlag, childRootItem, rootLayoutElement,
             waitCliamRewardStateItems, notWaitClaimRewardStateItems, ShowOfferWall, TryClaimOfferWallReward,
             CheckButtonState, SetButtonState)
};

/// Passes claimed offer-wall rewards to the screen while it is enabled: the screen's event grants them.
class PromotOfferWallRewardRegister : public engine::Component {
public:
    engine::Event<int> OnOfferWallRewardEvent;

    void ReceiveOfferReward(int value);

private:
    void OnEnable() override;
    void OnDisable() override;

    DESCRIBE(PromotOfferWallRewardRegister, Component, OnOfferWallRewardEvent, ReceiveOfferReward)
};

} // namespace PromotSystem
