#include "services/links/link_buttons.h"

#include "engine/ui/controls/button.h"
#include "platform/os/os_services.h"
#include "promotion/platform/promot_platform.h"
#include "services/hub/sdk_manager.h"

using namespace engine;
using namespace PromotSystem;

void RatemeButton::ShowGameRatePage() {
    SDKManager::Instance()->ShowGameRatePage();
}

void FaceBookButton::OpenFacebook() {
    SDKManager::Instance()->OpenFacebook();
}

void TwitterButton::OpenTwitter() {
    SDKManager::Instance()->OpenTwitter();
}

void OpenApp::OnFirstFrame() {
    Ref(Get<Button>())->onClick.Add(this, &OpenApp::OpenApplication);
}

void OpenApp::OpenApplication() {
    // Only a web page of the store moves to the store's app; any other address is opened as it stands.
    const auto& store = *PromotPlatform::PromotUrlKeys::GetPromotUrlKeys(PromotPlatformType::Android);
    const bool isStoreWebPage = url.starts_with(store.browerUrlStart);
    platform::Os().OpenAddress(isStoreWebPage ? store.appStoreUrlStart + url.substr(store.browerUrlStart.size()) : url);
}
