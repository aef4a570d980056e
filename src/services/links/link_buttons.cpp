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
    const auto& store = *PromotPlatform::PromotUrlKeys::GetPromotUrlKeys(PromotPlatformType::Android);
    platform::Os().OpenAddress(
        url.starts_with("market") ? url : ReplaceAll(url, store.browerUrlStart, store.appStoreUrlStart));
}
