/*
 * Opens the exit dialog at the back key and acts on the player's answer. CheckExitGame watches the
 * key each frame, asks MayOpen, may request an interstitial, and then makes the dialog from its
 * template. The dialog logs each tap before it quits, closes or moves on to the more-games offer.
 */
#include "services/links/exit_game.h"

#include "engine/input/input.h"
#include "engine/ui/pointers/key_fingers.h"
#include "platform/os/os_services.h"
#include "promotion/promotion.h"
#include "services/analytics/analytics_event.h"
#include "services/hub/sdk_manager.h"
#include "services/links/more_game_button.h"

using namespace engine;

void ExitGame::OnFirstFrame() {
    AnalyticsEvent::CountDisplay(menuAnalyticsName);
}

void ExitGame::Yes() {
    LogButtonClickEvent("exit");
    QuitGame();
}

void ExitGame::No() {
    LogButtonClickEvent("close");
    Object().Destroy();
}

void ExitGame::ShowMoreGame() {
    LogButtonClickEvent("moregames");
    MoreGameButton::OpenMoreGames(moreGamesPublisherPageFlag, dialogType, "");
    Object().Destroy();
}

void ExitGame::LogButtonClickEvent(std::string_view buttonType) {
    AnalyticsEvent::CountTap(menuAnalyticsName, buttonType);
}

void ExitGame::QuitGame() {
    platform::Os().Quit();
    LogInfo("The player has asked to quit.");
}

void CheckExitGame::OnFrame() {
    if (!exitGamePrefab) {
        LogError("{} --> Null ExitGame Prefab", Object().name);
        return;
    }
    if (!Input::WasPressed(Input::backKey) || !MayOpen())
        return;

    // MayOpen has been asked already, so an ad that appears here does not stop the dialog from
    // being made in the same frame.
    if (showAdaBeforeDialog)
        SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition::ExitDialog, false);
    exitGameInstance = Instantiate(exitGamePrefab);
    exitGameInstance->name = "ExitGame";
}

// Any scene with "Loading" in its name blocks the dialog, which matters when scenes are named.
bool CheckExitGame::MayOpen() const {
    // While an ad covers the screen, the back key is the ad's, and likewise an open panel's.
    return !KeyFinger::IsOnControl(Input::backKey) && !Contains(Scenes::ActiveName(), "Loading") && !exitGameInstance &&
           !PromotSystem::Promotion::Get().IsCoveringScreen() && !platform::Ads().IsCoveringScreen();
}
