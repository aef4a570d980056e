#pragma once

#include "engine/scene/ref.h"
#include "platform/ads/ad_network.h"

#include <map>
#include <set>

namespace engine {
class SceneObject;
}

namespace platform {

class AdCard;

/// An ad network without a network: its ads are the templates in Ads/, and data/ad_network.yaml says which it has.
class DesktopAdNetwork : public AdNetwork {
public:
    static constexpr float responseTime = 0.1f;    // seconds
    static constexpr float bannerRefreshTime = 30; // seconds

    static DesktopAdNetwork& Get();
    DesktopAdNetwork();

    std::set<AdKind> fills;
    bool failsToShow = false;

    void Start(std::string_view accountKey, std::function<void()> onStarted) override;
    bool HasStarted() const override { return started; }
    void Listen(AdKind kind, Listener listener) override { listeners[kind] = std::move(listener); }
    void ShowDebugger() override;

    void Load(const AdUnit& unit) override;
    bool IsLoaded(const AdUnit& unit) const override;
    void Show(const AdUnit& unit) override;
    bool IsCoveringScreen() const override { return static_cast<bool>(card); }

    void CreateBanner(const AdUnit& unit, BannerPosition position) override;
    void DestroyBanner(const AdUnit& unit) override;
    void SetBannerVisible(const AdUnit& unit, bool visible) override;
    void SetBannerRefresh(const AdUnit& unit, bool refreshes) override;
    /// Where a banner can be seen now.
    std::optional<BannerPosition> BannerOnScreen() const;

private:
    struct Banner {
        int number = 0; // tells its answers from those of the banners before it
        BannerPosition position = BannerPosition::TopCenter;
        bool visible = false;
        bool refreshes = false;
    };

    void Report(AdReport::What what, const AdUnit& unit, std::string details = "local ad");
    void AnswerLoad(const AdUnit& unit);
    void AnswerBanner(const AdUnit& unit, int number, bool isRefresh);
    void OnCardClosed(const AdUnit& unit, bool watchedToEnd);
    void UpdateBannerView();

    bool started = false;
    std::map<AdKind, Listener> listeners;
    std::set<AdKind> loaded;
    engine::Ref<AdCard> card;
    std::optional<Banner> banner;
    int bannersMade = 0;
    engine::Ref<engine::SceneObject> bannerView;
};

} // namespace platform
