/*
 * Declares the exit dialog and the component that makes it; the dialog needs no link back to its
 * maker.
 */
#pragma once

#include "engine/scene/scene.h"
#include "services/links/more_game_dialog_type.h"

/// The dialog that asks whether to leave the game.
class ExitGame : public engine::Component {
public:
    std::string menuAnalyticsName = "exit page";
    // When true, the publisher's page opens even if a game list has loaded.
    bool moreGamesPublisherPageFlag = false;
    MoreGameDialogType dialogType = MoreGameDialogType::SplashMoreGameList;

    void Yes();
    void No();
    void ShowMoreGame();
    void LogButtonClickEvent(std::string_view buttonType);
    static void QuitGame();

private:
    void OnFirstFrame() override;

    DESCRIBE(ExitGame, Component, menuAnalyticsName, moreGamesPublisherPageFlag, dialogType, Yes, No, ShowMoreGame,
             LogButtonClickEvent, QuitGame)
};

/// Opens the exit dialog at the back key.
class CheckExitGame : public engine::Component {
public:
    bool showAdaBeforeDialog = true;
    // Must be set: without it OnFrame logs an error every frame and ignores the back key.
    engine::Asset<engine::Template> exitGamePrefab;

private:
    void OnFrame() override;
    bool MayOpen() const;

    // While this refers to a dialog, the back key opens no second one.
    engine::Ref<engine::SceneObject> exitGameInstance;

    DESCRIBE(CheckExitGame, Component, showAdaBeforeDialog, exitGamePrefab, exitGameInstance)
};
