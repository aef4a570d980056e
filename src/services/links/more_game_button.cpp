/*
 * Hands taps to the hub and keeps the button's look in step with what the hub can offer.
 */
#include "services/links/more_game_button.h"

#include "foundation/ui/toggle_active.h"
#include "services/hub/sdk_manager.h"

using namespace engine;

void MoreGameButton::OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, std::string_view keyWrod) {
    SDKManager::Instance()->OpenMoreGames(publisherPageFlag, dialogType, keyWrod);
}

void MoreGameButton::ToggleActive(Ref<SceneObject> object, bool active) {
    ::ToggleActive(object, active);
}

// Asked again every frame, so the look changes as soon as the games become available.
void MoreGameButton::ShowState() {
    currentPromotFlag = SDKManager::CheckMoreGameHadLoadPromot(dialogType);
    ToggleActive(promotStateObject, currentPromotFlag);
    ToggleActive(unPromotStateObject, !currentPromotFlag);
}
