/*
 * Carries out the hub's links to the rating page, the publisher's page, the social pages and the
 * list of other games. Addresses served by the promotion come first, and appInfos or
 * publisherInfos fill in when there are none. The state of the rating prompt is kept by appInfos,
 * and the methods here only pass it on.
 */
#include "promotion/platform/promot_platform.h"
#include "promotion/promotion.h"
#include "services/analytics/analytics_event.h"
#include "services/hub/sdk_manager.h"
#include "services/links/publisher_infos.h"
#include "services/rateme/app_infos.h"

using namespace engine;
using namespace PromotSystem;

void SDKManager::ShowGameRatePage() {
    const std::string& servedPage = Promotion::Get().State().game_url;
    if (servedPage.empty()) {
        appInfos->ShowGameRatePage();
    } else {
        // appInfos->ShowGameRatePage() ends the prompt by itself, but this path goes around it, so
        // the flag has to be set here.
        DisableRateme();
        PromotPlatform::OpenMarketPage(servedPage);
    }
}

std::string SDKManager::GetGameMarketUrl() {
    const std::string& servedPage = Promotion::Get().State().game_url;
    return servedPage.empty() ? appInfos->GetGameMarketUrl() : servedPage;
}

bool SDKManager::IsRatemeDisabled() const {
    return appInfos->IsRatemeDisabled();
}

void SDKManager::DisableRateme() {
    appInfos->SetRatemeDisabled(true);
}

void SDKManager::ResetRateme() {
    appInfos->ResetRateme();
}

// An empty keyword counts no tap. The publisher's page is the fallback for as long as no game list
// has loaded.
void SDKManager::OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, std::string_view keyWrod) {
    if (!keyWrod.empty())
        AnalyticsEvent::CountTap(keyWrod);

    if (publisherPageFlag || !Promotion::Get().State().hasLoadPromotGameList)
        GoToPublisherPage();
    else
        OpenGameList(dialogType);
}

void SDKManager::OpenGameList(MoreGameDialogType moreGameDialogType) {
    LogInfo("OpenGameList");
    Promotion& promotion = Promotion::Get();
    // A loaded list is not enough: with promotion off, nothing opens.
    if (!promotion.State().enablePromot)
        return;

    if (moreGameDialogType == MoreGameDialogType::SplashMoreGameList)
        promotion.ShowMoreGamesList(ListOccasion::Requested, {}, [self = Ref(this)] { self->GoToPublisherPage(); });
    else
        promotion.OpenMoreGamesWindow();
}

// The two dialogs become ready by different tests: the full-screen list must report itself ready,
// while the window only needs the game list to have loaded.
bool SDKManager::CheckMoreGameHadLoadPromot(MoreGameDialogType dialogType) {
    Promotion& promotion = Promotion::Get();
    return dialogType == MoreGameDialogType::SplashMoreGameList ? promotion.IsMoreGamesListReady()
                                                                : promotion.State().hasLoadPromotGameList;
}

// The served account page counts only while promotion is enabled. Without it or publisherInfos, an
// error is logged and no page opens.
void SDKManager::GoToPublisherPage() {
    const PromotionState& state = Promotion::Get().State();
    if (state.enablePromot && !state.account_url.empty())
        PromotPlatform::OpenMarketPage(state.account_url);
    else if (HasPublisherInfos())
        publisherInfos->GoToPublisherPage();
}

void SDKManager::OpenFacebook() {
    AnalyticsEvent::LogEventName("OpenFacebookWebsite");
    if (HasPublisherInfos())
        publisherInfos->OpenFacebookWebsite();
}

void SDKManager::OpenTwitter() {
    AnalyticsEvent::LogEventName("OpenTwitterWebsite");
    if (HasPublisherInfos())
        publisherInfos->OpenTwitterWebsite();
}

bool SDKManager::HasPublisherInfos() const {
    if (!publisherInfos)
        LogError("SDKManager has no publisherInfos, so it knows no page of the publisher.");
    return static_cast<bool>(publisherInfos);
}
