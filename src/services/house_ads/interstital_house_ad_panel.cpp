/*
 * Routes a request for the news panel to the instance created last, which opens either the
 * more-games offer or its own panel. Show is the static entrance; it hands over to
 * ShowNewGamesPanel, which keeps the close callback that CloseNewGamesPanel later runs. Opening
 * and closing both go through TogglePanel, which also cancels the hiding planned for the first
 * frame.
 */
#include "services/house_ads/interstital_house_ad_panel.h"

#include "foundation/ui/toggle_active.h"
#include "platform/os/os_services.h"
#include "services/links/more_game_button.h"
#include "services/log_words.h"

using namespace engine;

void InterstitalHouseAdPanel::OnFirstFrame() {
    if (initHide)
        ToggleOjectActive(itemRoot, false);
}

void InterstitalHouseAdPanel::Show(Word analyticsKeyWord, std::function<void()> actionAfterClose,
                                   bool showMoreGamesWhileNoReady, bool showPublisherPage) {
    if (!instance) {
        LogError("Null InterstitalHouseAdPanel{}", GameTimeText());
        return;
    }

    // An empty word keeps the one the panel already has, which may come from an earlier call.
    if (!analyticsKeyWord.empty())
        instance->analyticsKeyWord = analyticsKeyWord;
    instance->ShowNewGamesPanel(std::move(actionAfterClose), showMoreGamesWhileNoReady, showPublisherPage);
}

void InterstitalHouseAdPanel::ShowNewGamesPanel(std::function<void()> actionAfterClose, bool showMoreGamesWhileNoReady,
                                                bool showPublisherPage) {
    onCloseCallback = std::move(actionAfterClose);
    if (showMoreGamesWhileNoReady) {
        MoreGameButton::OpenMoreGames(showPublisherPage, MoreGameDialogType::SplashMoreGameList, analyticsKeyWord);
        return;
    }

    ToggleOjectActive(newGameReadyItems, false);
    ToggleOjectActive(newGameNoReadyItems, true);
    TogglePanel(true);
    if (sendAnalyticsEvnet)
        LogItemClickEvent(_houseAdNewsPanel, analyticsKeyWord + "ready:FalseGameLink:" + newGamePanelGameLink);
}

void InterstitalHouseAdPanel::OnClickNewGame() {
    if (sendAnalyticsEvnet)
        LogItemClickEvent(_houseAdNewsPanel, analyticsKeyWord + "_OnClickNewGame:" + newGamePanelGameLink);

    // With sendAnalyticsEvnet on, a click without a link has been logged by now; just the opening
    // is skipped.
    if (newGamePanelGameLink.empty()) {
        LogInfo("New Game Panel Game Link : is empty . Should not have this event --> Time {}", GameTimeText());
        return;
    }
    LogInfo("New Game Panel Game Link :({}) --> Time {}", newGamePanelGameLink, GameTimeText());
    platform::Os().OpenAddress(newGamePanelGameLink);
}

void InterstitalHouseAdPanel::CloseNewGamesPanel() {
    // Hidden before the callback runs, or a panel that the callback shows again would be closed at
    // once.
    TogglePanel(false);
    if (const auto callback = onCloseCallback) // a copy, as it may show the panel again with another
        callback();
}

void InterstitalHouseAdPanel::TogglePanel(bool shown) {
    // A panel shown before its first frame would otherwise be hidden again by OnFirstFrame.
    initHide = false;
    ToggleOjectActive(itemRoot, shown);
}

void InterstitalHouseAdPanel::ToggleOjectActive(Ref<SceneObject> object, bool active) {
    ::ToggleActive(object, active);
}

void InterstitalHouseAdPanel::ToggleOjectActive(const Objects& objects, bool active) {
    ::ToggleActive(objects, active);
}
