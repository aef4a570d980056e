#pragma once

#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "foundation/data/records.h"

class LevelIcon;
class LevelListMaker;
class UITween;
class UnlockAllItems_Levels;

namespace engine {
class Graphic;
class Label;
class UiImage;
class UiRect;
} // namespace engine

/// The career's route map, with a stop for each level, and the panel with the chosen level's tasks.
class LevelSelect : public engine::Component {
public:
    engine::Ref<LevelListMaker> maker;
    /// What scrolls; the icons are its children.
    engine::Ref<engine::UiRect> mapPanel;
    /// Each icon shows the record of the same index.
    std::vector<engine::Ref<LevelIcon>> levelItems;
    RecordList<LevelDataRecord> datas;
    /// May be none.
    engine::Ref<UnlockAllItems_Levels> unlockAllLevels;

    // The task panel.
    engine::Ref<engine::Label> levelNumberText, levelNameText;
    engine::Ref<engine::Label> Task1Text, Task2Text, Task3Text;
    engine::Ref<engine::Graphic> star_Main, star_Task1, star_Task2;
    engine::Ref<engine::UiImage> wetherImage;
    /// For the weathers from 1 on.
    std::vector<engine::Asset<engine::Texture>> wetherSprites;

    // The hint at free ride, shown until the player has been there.
    engine::Ref<engine::SceneObject> LockFreemodeImage;
    engine::Ref<engine::Graphic> redIcon;
    engine::Ref<UITween> iconUiTween;
    engine::Ref<engine::Label> tipText;
    /// For free ride unlocked, and locked.
    std::vector<std::string> tipTexts;
    engine::Ref<engine::Label> destStar, nowStar;

    void OnPlay();
    void Back();
    void OnCloseTaskPanel();
    void OnShowTipIconClick();
    void OnHideTipIconClick();

    void RreshModeState();
    void CheckFreeModeIsUnlock();
    /// Locks or unlocks each icon as its record says.
    void InitLevels();
    void FreshUnlockAllItems();
    /// Glides to the chosen level, and then marks it.
    void FreshMapPosition();
    void FreshMapPositionOver();
    void FreshStarNumber();
    void FreshTaskText();

private:
    void OnFirstFrame() override;
    void MakeIcons();
    void ShowWeather(int weather);
    /// None only without levels.
    engine::Ref<LevelIcon> ChosenIcon() const;

    DESCRIBE(LevelSelect, Component, maker, mapPanel, levelItems, datas, unlockAllLevels, levelNumberText,
             levelNameText, Task1Text, Task2Text, Task3Text, star_Main, star_Task1, star_Task2, wetherImage,
             wetherSprites, LockFreemodeImage, redIcon, iconUiTween, tipText, tipTexts, destStar, nowStar, OnPlay, Back,
             OnCloseTaskPanel, OnShowTipIconClick, OnHideTipIconClick, RreshModeState, CheckFreeModeIsUnlock,
             InitLevels, FreshUnlockAllItems, FreshMapPosition, FreshMapPositionOver, FreshStarNumber, FreshTaskText)
};
