/*
 * Runs the star panel: numbers the stars, lights them and records the answer. Each answer ends in
 * ClosePrompt, which lets the level handler run its waiting callback and close the message box.
 */
#include "services/rateme/star_handler.h"

#include "engine/ui/graphics/ui_image.h"
#include "services/analytics/analytics_event.h"
#include "services/hub/sdk_manager.h"
#include "services/rateme/rateme_level_handler.h"

using namespace engine;

void StarHandler::OnEnable() {
    AnalyticsEvent::CountDisplay(menuAnalyticsName);
}

void StarHandler::OnFirstFrame() {
    // Numbers follow the order of the children from 0, which LightUpTo relies on.
    for (int id = 0; SceneObject * star : StarRoot->Children()) {
        const Ref button = star->Get<StarButton>();
        button->ID = id++;
        button->Handler = this;
    }
}

void StarHandler::LightUpTo(int id, bool lit) {
    // An id of 2 covers the first three stars; the minimum keeps the count within the children
    // there are.
    for (SceneObject* star : StarRoot->Children().first(std::min(id + 1, StarRoot->ChildCount())))
        Ref(star->Get<UiImage>())->sprite = lit ? SelectedSprite : UnselectedSprite;
}

void StarHandler::StarClicked() {
    AnalyticsEvent::CountTap(menuAnalyticsName, "ok");
    SDKManager::Instance()->ShowGameRatePage();
    RatemeLevelHandler::GetInstance()->ClosePrompt();
}

void StarHandler::NeverClicked() {
    AnalyticsEvent::CountTap(menuAnalyticsName, "never");
    // Set before ClosePrompt, so the callback it runs already finds the prompt disabled.
    SDKManager::Instance()->DisableRateme();
    RatemeLevelHandler::GetInstance()->ClosePrompt();
}

// Stores no refusal, so the player can be asked again after enough new levels.
void StarHandler::MaybeClicked() {
    AnalyticsEvent::CountTap(menuAnalyticsName, "maybelater");
    RatemeLevelHandler::GetInstance()->ClosePrompt();
}

void StarButton::Light(bool lit) {
    // The panel may open under the pointer before its handler has numbered the stars.
    if (Handler)
        Handler->LightUpTo(ID, lit);
}
