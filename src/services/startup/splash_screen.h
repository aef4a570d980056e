#pragma once

#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace engine {

class UiImage;
} // namespace engine

/// The first thing that the player sees: it starts the services, and shows logos while the first scene loads.
class SplashScreen : public engine::Component {
public:
    /// One logo.
    struct SplashImage {
        engine::Asset<engine::Texture> splashSprite;
        engine::Color initColor = engine::colors::clear;
        engine::Color showColor = engine::colors::white;
        float showDuration = 0.5f; // seconds, as are the next two
        float keepDuration = 0.5f;
        float hideDuration = 0.5f;
        engine::Color hideColor = engine::colors::clear;
        bool useScale = false;

        DESCRIBE_RECORD(SplashImage, splashSprite, initColor, showColor, showDuration, keepDuration, hideDuration,
                        hideColor, useScale)
    };

    std::string menuAnalyticsName = "splashscreen";
    bool showPromotMoreGameList = true;
    bool showSplashLoadingAd = false;
    float additionPreloadSceneDelay = 1; // seconds
    /// Added to the splash before the first scene loads.
    std::string preloadScene;
    /// Takes the title's place at the very first launch.
    std::string firstStartUpScene;
    std::string prefsKey_hasStartUpBefore = "hasStartUpBefore";
    /// Inactive; each logo is a copy of it.
    engine::Ref<engine::UiImage> splashImage;
    std::vector<SplashImage> splashAnims;

    bool hasStartUpBefore() const;
    void SetHasStartUpBefore(bool started);
    void ShowLogo(std::function<void()> _callBack);
    void Load_Scene() { StartTask(LoadScene()); }
    /// Lets the first scene come without waiting for the logos.
    void ChangeScene() { hasFinishLogo = true; }
    static engine::SceneObject& CopyObj(engine::SceneObject& original, engine::SceneObject* parent);

private:
    void OnFirstFrame() override;

    engine::Task LoadScene();
    engine::Task Preload();
    /// Leaves `async` held and ready, or empty when the scene cannot be loaded.
    engine::Task LoadAndHold(std::string scene);
    void OnMoreGamesShown();
    void CheckShowAd(bool ignoreMoreGameList);

    std::shared_ptr<engine::SceneLoad> async;
    bool hasFinishLogo = false;

    DESCRIBE(SplashScreen, Component, menuAnalyticsName, showPromotMoreGameList, showSplashLoadingAd,
             additionPreloadSceneDelay, preloadScene, firstStartUpScene, prefsKey_hasStartUpBefore, splashImage,
             splashAnims, hasFinishLogo, hasStartUpBefore, Load_Scene, ChangeScene)
};
