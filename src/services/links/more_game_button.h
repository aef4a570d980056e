#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/pointers/handlers.h"
#include "services/links/more_game_dialog_type.h"

/// Offers the maker's other games: in the game when there are some to show, or else on the publisher's store page.
class MoreGameButton : public engine::Component, public engine::PressHandler {
public:
    /// Its look with games to show, and without. Either may be none.
    engine::Ref<engine::SceneObject> promotStateObject;
    engine::Ref<engine::SceneObject> unPromotStateObject;
    std::string analyticsKeyWord;
    bool showPublisherPage = false;
    MoreGameDialogType dialogType = MoreGameDialogType::SplashMoreGameList;

    static void OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, std::string_view keyWrod);
    static void ToggleActive(engine::Ref<engine::SceneObject> object, bool active);

    void OnReleased(const engine::Pointer&) override { OpenMoreGames(showPublisherPage, dialogType, analyticsKeyWord); }

private:
    void OnFirstFrame() override { ShowState(); }
    void OnFrame() override { ShowState(); }
    void ShowState();

    bool currentPromotFlag = false;

    DESCRIBE(MoreGameButton, Component, currentPromotFlag, promotStateObject, unPromotStateObject, analyticsKeyWord,
             showPublisherPage, dialogType)
};
