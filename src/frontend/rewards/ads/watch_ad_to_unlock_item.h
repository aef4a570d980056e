#pragma once

#include "engine/render/texture.h"
#include "services/hub/sdk_component.h"

namespace engine {
class Label;
class UiImage;
} // namespace engine

/// The pop-up that offers an item for cash or for an ad. It answers by a message to an object.
class WatchAdToUnlockItem : public SDKComponent {
public:
    engine::Ref<engine::Label> info;
    engine::Ref<engine::Label> itemText;
    /// The ad button's picture, and what it shows with and without an ad.
    engine::Ref<engine::UiImage> watchImage;
    engine::Asset<engine::Texture> havead, noad;

    /// Opens a pop-up in place of the one that is shown.
    static void AddInfo(engine::Ref<engine::SceneObject> target, std::string_view info, std::string_view itemText,
                        std::string_view buyMessage, std::string_view watchMessage);

    void OnBuy() { Answer(buyMessage); }
    void OnWatchAd();
    void Close() { Object().Destroy(); }
    void OnRewardAdCompleted() override { Answer(watchMessage); }

private:
    void OnFrame() override;

    void Answer(const std::string& message);

    static inline engine::StaticRef<WatchAdToUnlockItem> shown;
    engine::Ref<engine::SceneObject> target;
    std::string buyMessage, watchMessage;

    DESCRIBE(WatchAdToUnlockItem, SDKComponent, info, itemText, watchImage, havead, noad, shown, OnBuy, OnWatchAd,
             Close)
};
