#pragma once

#include "engine/scene/scene.h"

/// The game's own store page, and whether the player is done with being asked to rate it.
class AppInfos : public engine::Component {
public:
    /// When empty, the page is formed from the application identifier.
    std::string appMarkDetailUrl;
    std::string AndroidBundleID;
    std::string iOSAppID;
    std::string ratemePrefsKey = "ratemeDisabled";

    static std::string GetBundleIdentifier();
    static std::string GetCurrentSceneName() { return engine::Scenes::ActiveName(); }

    bool IsRatemeDisabled() const;
    void SetRatemeDisabled(bool disabled);
    void ResetRateme() { SetRatemeDisabled(false); }
    /// Ends the rating prompt for good, whether or not the page opens.
    void ShowGameRatePage();
    std::string GetGameMarketUrl();

    DESCRIBE(AppInfos, Component, appMarkDetailUrl, AndroidBundleID, iOSAppID, ratemePrefsKey, IsRatemeDisabled,
             ResetRateme, ShowGameRatePage)
};
