#pragma once

#include "engine/render/texture.h"
#include "engine/ui/pointers/handlers.h"
#include "services/analytics/analytics_event.h"

namespace engine {
class UiImage;
}

/// A panel for news of the maker's latest game. Nothing supplies such news, so it always has its not-ready look.
class InterstitalHouseAdPanel : public AnalyticsEvent {
public:
    using Objects = std::vector<engine::Ref<engine::SceneObject>>;

    /// The visible panel, below this object.
    engine::Ref<engine::SceneObject> itemRoot;
    engine::Ref<engine::UiImage> newGamePanelImage;
    engine::Asset<engine::Texture> newGamePanelImageSprite;
    bool setNativeSize = true;
    std::string newGamePanelGameLink;
    Objects newGameReadyItems;
    Objects newGameNoReadyItems;
    bool initHide = true;

    /// On the panel that was made last.
    static void Show(Word analyticsKeyWord, std::function<void()> actionAfterClose, bool showMoreGamesWhileNoReady,
                     bool showPublisherPage);
    void ShowNewGamesPanel(std::function<void()> actionAfterClose, bool showMoreGamesWhileNoReady,
                           bool showPublisherPage);
    void OnClickNewGame();
    void CloseNewGamesPanel();
    void TogglePanel(bool shown);
    static void ToggleOjectActive(engine::Ref<engine::SceneObject> object, bool active);
    static void ToggleOjectActive(const Objects& objects, bool active);

private:
    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;

    static inline engine::StaticRef<InterstitalHouseAdPanel> instance;
    std::function<void()> onCloseCallback;

    DESCRIBE(InterstitalHouseAdPanel, AnalyticsEvent, instance, itemRoot, newGamePanelImage, newGamePanelImageSprite,
             setNativeSize, newGamePanelGameLink, newGameReadyItems, newGameNoReadyItems, initHide, OnClickNewGame,
             CloseNewGamesPanel, TogglePanel)
};

/// Opens the news panel, or the more-games offer in its place, when the pointer is let go.
class InterstitalHouseAdPanelButton : public engine::Component, public engine::PressHandler {
public:
    std::string analyticsKeyWord;
    bool showMoreGamesWhileNoReady = true;
    bool showPublisherPage = false;

    void OnReleased(const engine::Pointer&) override {
        InterstitalHouseAdPanel::Show(analyticsKeyWord, {}, showMoreGamesWhileNoReady, showPublisherPage);
    }

    DESCRIBE(InterstitalHouseAdPanelButton, Component, analyticsKeyWord, showMoreGamesWhileNoReady, showPublisherPage)
};
