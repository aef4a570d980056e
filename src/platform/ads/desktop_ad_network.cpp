/*
 * Plays the part of an ad network by showing local templates and answering through delayed calls.
 * A load goes through AnswerLoad to the listener of its kind; Show then uses up that load and puts
 * up a card, whose closing leads to the reward and hidden reports. A banner instead runs its own
 * chain of timed answers, which also bring its view up to date. Loads, fills and listeners are
 * kept by kind, so two units of one kind share the same state.
 */
#include "platform/ads/desktop_ad_network.h"

#include "engine/ui/ui_rect.h"
#include "platform/ads/ad_card.h"
#include "platform/callbacks.h"

namespace platform {
namespace {

using namespace engine;
using What = AdReport::What;

/// In shares of the screen from its lower left, in the order of BannerPosition.
const Vec2 bannerSpots[] = {{0, 1}, {0.5f, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}};

} // namespace

AdNetwork& Ads() {
    return DesktopAdNetwork::Get();
}

DesktopAdNetwork& DesktopAdNetwork::Get() {
    static PerRun<DesktopAdNetwork> network;
    return *network;
}

DesktopAdNetwork::DesktopAdNetwork() {
    const Node& settings = Resources::Require<DataFile>(Node::Scalar("ad_network"))->root;
    settings.AllowKeys({"fills"});
    for (const Node& kind : settings["fills"].Items())
        fills.insert(kind.As<AdKind>());
}

void DesktopAdNetwork::Start(std::string_view /*accountKey*/, std::function<void()> onStarted) {
    CallLater(responseTime, [this, onStarted] {
        // Set first, so that onStarted already finds HasStarted true.
        started = true;
        onStarted();
    });
}

void DesktopAdNetwork::ShowDebugger() {
    for (const auto& [name, kind] : EnumMembers<AdKind>())
        LogInfo("{} ads: filled {}, loaded {}", name, ToText(fills.contains(kind)), ToText(loaded.contains(kind)));
}

void DesktopAdNetwork::Report(What what, const AdUnit& unit, std::string details) {
    // A copy is called, so a listener may register another for its kind while it runs. Without a
    // listener the report is dropped.
    if (const Listener listener = listeners[unit.kind])
        listener({what, unit, std::move(details)});
}

void DesktopAdNetwork::Load(const AdUnit& unit) {
    CallLater(responseTime, [this, unit] { AnswerLoad(unit); });
}

void DesktopAdNetwork::AnswerLoad(const AdUnit& unit) {
    if (fills.contains(unit.kind)) {
        loaded.insert(unit.kind);
        Report(What::Loaded, unit);
    } else {
        loaded.erase(unit.kind);
        Report(What::LoadFailed, unit, "no fill");
    }
}

bool DesktopAdNetwork::IsLoaded(const AdUnit& unit) const {
    // Fills can change after a load; a kind taken out of them stops counting as loaded at once.
    return loaded.contains(unit.kind) && fills.contains(unit.kind);
}

void DesktopAdNetwork::Show(const AdUnit& unit) {
    // The load is spent even if no card can be shown, so another try needs a new Load first.
    const bool wasLoaded = loaded.erase(unit.kind) > 0;
    const std::string_view cardTemplate = unit.kind == AdKind::Interstitial ? "Ads/Interstitial" : "Ads/Rewarded";
    AdCard* shown = wasLoaded && !failsToShow && !card ? Instantiate<AdCard>(cardTemplate) : nullptr;
    if (!shown) {
        CallLater(0, [this, unit] { Report(What::DisplayFailed, unit, "cannot be shown now"); });
        return;
    }

    card = shown;
    card->onClosed = [this, unit](bool watchedToEnd) { OnCardClosed(unit, watchedToEnd); };
    CallLater(0, [this, unit] { Report(What::Displayed, unit); });
}

void DesktopAdNetwork::OnCardClosed(const AdUnit& unit, bool watchedToEnd) {
    // Apart, so that the next ad is loaded even if paying the reward goes wrong.
    if (watchedToEnd && unit.kind != AdKind::Interstitial)
        CallLater(0, [this, unit] { Report(What::Rewarded, unit); });
    // Calls due in the same frame keep their order, so Hidden comes after Rewarded.
    CallLater(0, [this, unit] { Report(What::Hidden, unit); });
}

void DesktopAdNetwork::CreateBanner(const AdUnit& unit, BannerPosition position) {
    banner = Banner{++bannersMade, position};
    CallLater(responseTime, [this, unit, number = bannersMade] { AnswerBanner(unit, number, false); });
}

void DesktopAdNetwork::AnswerBanner(const AdUnit& unit, int number, bool isRefresh) {
    // If banner 2 replaces banner 1 before an answer to banner 1 is due, that answer finds number
    // 2 and stops, which also ends the first banner's refresh chain.
    if (!banner || banner->number != number)
        return;

    // Queued even while refreshing is off, so turning it on takes effect at the next 30-second
    // step without starting a second chain.
    CallLater(bannerRefreshTime, [this, unit, number] { AnswerBanner(unit, number, true); });
    if (!isRefresh || banner->refreshes) {
        AnswerLoad(unit);
        UpdateBannerView();
    }
}

void DesktopAdNetwork::DestroyBanner(const AdUnit&) {
    banner.reset();
    loaded.erase(AdKind::Banner);
    UpdateBannerView();
}

void DesktopAdNetwork::SetBannerVisible(const AdUnit&, bool visible) {
    if (banner)
        banner->visible = visible;
    UpdateBannerView();
}

void DesktopAdNetwork::SetBannerRefresh(const AdUnit&, bool refreshes) {
    if (banner)
        banner->refreshes = refreshes;
}

std::optional<BannerPosition> DesktopAdNetwork::BannerOnScreen() const {
    if (banner && banner->visible && loaded.contains(AdKind::Banner))
        return banner->position;
    return std::nullopt;
}

void DesktopAdNetwork::UpdateBannerView() {
    const std::optional<BannerPosition> position = BannerOnScreen();
    if (position && !bannerView && !IsQuitting())
        bannerView = Instantiate("Ads/Banner");
    if (!bannerView)
        return;

    bannerView->KeepAcrossScenes();
    bannerView->SetActive(position.has_value());
    if (position) {
        UiRect& strip = *Ref(bannerView->Child(0))->Get<UiRect>();
        // BottomCenter has index 7 and gives {0.5, 0}. Used as both anchor and pivot, it puts the
        // strip's own bottom middle on that spot, so the strip extends inward from the edge.
        const Vec2 spot = bannerSpots[static_cast<int>(*position)];
        strip.SetAnchor({spot, spot});
        strip.SetPivot(spot);
    }
}

} // namespace platform
