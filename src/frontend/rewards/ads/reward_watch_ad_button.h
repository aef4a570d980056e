#pragma once

#include "engine/render/texture.h"
#include "services/hub/sdk_component.h"

namespace engine {
class UiImage;
}

/// An ad button whose owner decides what a tap and the reward do. It never asks for an ad itself.
class RewardWatchAdButton : public SDKComponent {
public:
    // Its looks while an ad is ready, and while none is.
    engine::Ref<engine::SceneObject> adStateAvailableText, adStateNoAvailableText;
    engine::Ref<engine::UiImage> adStateImage;
    engine::Asset<engine::Texture> availableSprite, noAvailableSprite;
    bool showNoVailableAdDialog = true;

    // For a tap with an ad, a tap without one, and the reward. Of each pair the plain one runs first.
    std::function<void()> availableAction, noAvailableAction, finishWatchAdAction;
    std::function<void(RewardWatchAdButton&)> availableActionButton, noAvailableActionButton, finishWatchAdActionButton;

    void OnClickWatchVideo();
    void OnClickNoAvailableVideo();
    void SetAdState();
    void OnRewardAdCompleted() override { Tell(finishWatchAdAction, finishWatchAdActionButton); }

private:
    void OnFrame() override;

    void Tell(std::function<void()> plain, std::function<void(RewardWatchAdButton&)> withButton);

    /// None before it has first looked.
    std::optional<bool> isAdReady;

    DESCRIBE(RewardWatchAdButton, SDKComponent, adStateAvailableText, adStateNoAvailableText, adStateImage,
             availableSprite, noAvailableSprite, showNoVailableAdDialog, OnClickWatchVideo, OnClickNoAvailableVideo,
             SetAdState)
};
