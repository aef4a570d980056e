#pragma once

#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointers/handlers.h"

/// The star panel of the rating prompt. Every star leads to the store.
class StarHandler : public engine::Component {
public:
    std::string menuAnalyticsName = "rating";
    /// Its children are the stars, each with an image and a StarButton.
    engine::Ref<engine::SceneObject> StarRoot;
    engine::Asset<engine::Texture> SelectedSprite;
    engine::Asset<engine::Texture> UnselectedSprite;

    /// Lights or darkens the stars from the first up to this one.
    void LightUpTo(int id, bool lit);
    void StarClicked();
    void NeverClicked();
    void MaybeClicked();

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    DESCRIBE(StarHandler, Component, menuAnalyticsName, StarRoot, SelectedSprite, UnselectedSprite, NeverClicked,
             MaybeClicked)
};

/// One star of a StarHandler.
class StarButton : public engine::Component,
                   public engine::PressHandler,
                   public engine::ClickHandler,
                   public engine::HoverHandler {
public:
    int ID = 0;
    engine::Ref<StarHandler> Handler;

    void OnClicked(const engine::Pointer&) override { Handler->StarClicked(); }
    void OnEntered(const engine::Pointer&) override { Light(true); }
    void OnLeft(const engine::Pointer&) override { Light(false); }

private:
    void Light(bool lit);

    DESCRIBE(StarButton, Component, ID, Handler)
};
