#pragma once

#include "engine/storage/stored_settings.h"
#include "platform/ads/desktop_ad_network.h"
#include "platform/os/desktop_os.h"
#include "promotion/promotion.h"
#include "services/hub/sdk_manager.h"
#include "support/player_input.h"

/// A promotion server that says what the test wants, and notes what it is asked to show.
class ScriptedPromotion : public PromotSystem::Promotion {
public:
    PromotSystem::PromotionState state;
    int starts = 0;
    std::vector<std::string> shown;
    /// Of the last request for the list.
    Callback listSucceeds;
    Callback listFails;

    void Init(std::string_view, std::string_view) override { ++starts; }
    const PromotSystem::PromotionState& State() const override { return state; }
    void ShowInterstitialAds() override { shown.emplace_back("house"); }
    void ShowFullScreenInterstitialAds() override { shown.emplace_back("full-screen house"); }
    void ShowBannerAd() override { state.isShowingBanner = true; }
    void HideBannerAd() override { state.isShowingBanner = false; }
    void OpenMoreGamesWindow() override { shown.emplace_back("window"); }
    void PrepareMoreGamesList() override {}
    void ShowMoreGamesList(PromotSystem::ListOccasion, Callback onSuccess, Callback onFail) override {
        shown.emplace_back("list");
        listSucceeds = std::move(onSuccess);
        listFails = std::move(onFail);
    }
};

class ServicesTest : public EngineTest {
public:
    static platform::DesktopAdNetwork& Network() { return platform::DesktopAdNetwork::Get(); }
    static platform::DesktopOs& Os() { return platform::DesktopOs::Get(); }
    static std::vector<std::string> TakeOpened() { return std::exchange(Os().openedAddresses, {}); }
    static SDKManager& Hub() { return *SDKManager::Instance(); }

    static void FillEveryKind() {
        for (const auto& [name, kind] : engine::EnumMembers<platform::AdKind>())
            Network().fills.insert(kind);
    }

    static ScriptedPromotion& ScriptPromotion() {
        PromotSystem::Promotion::Replace(std::make_unique<ScriptedPromotion>());
        return static_cast<ScriptedPromotion&>(PromotSystem::Promotion::Get());
    }

    /// Makes the hub, and lets the start-up chain run to its end.
    void StartHub() {
        Hub();
        Pass(0.5);
    }

    /// A square in the middle of the screen that takes the pointer and has these further components.
    engine::SceneObject& MakeControl(std::string_view components) {
        const std::string control =
            fmt::format("{{rect: {{size: 100}}, components: {{UiImage: {{}}, {}}}}}", components);
        engine::SceneObject& canvas = Make("{components: {Canvas: {}}, children: [" + control + "]}");
        Frames();
        return *canvas.Child(0);
    }
};
