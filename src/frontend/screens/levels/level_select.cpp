/*
 * Builds the route map from the level records, one icon for each, and glides to the level stored
 * as chosen. Records and icons are kept in two lists that share their indices, and locks are drawn
 * from the records. A click on an icon stores its level and posts "FreshTaskText", on which the
 * task panel is filled from that level's record. The free ride hint and the star count are set
 * once on opening.
 */
#include "frontend/screens/levels/level_select.h"

#include "engine/storage/stored_settings.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/data/game_data_extensions.h"
#include "foundation/data/main.h"
#include "foundation/data/mode_info.h"
#include "foundation/notifications/notification_center.h"
#include "foundation/sceneflow/change_scene.h"
#include "foundation/sceneflow/loading.h"
#include "foundation/ui/lists/level_list_maker.h"
#include "foundation/widgets/tweens/ui_tween.h"
#include "frontend/screens/levels/level_icon.h"
#include "frontend/screens/levels/unlock_all_items_levels.h"

using namespace engine;

namespace {

constexpr float glideTime = 1.5f; // seconds

int ChosenLevel() {
    return Main::User().nowlevel;
}

// The key "level12" gives 12; a key without a readable number after the prefix gives 0.
int NumberOf(const LevelDataRecord& record) {
    constexpr std::string_view prefix = "level";
    return ParseInt(record.Key().substr(prefix.size())).value_or(0);
}

} // namespace

// The icons must exist before their locks are drawn and before the map can glide to one of them.
void LevelSelect::OnFirstFrame() {
    RreshModeState();
    CheckFreeModeIsUnlock();
    MakeIcons();
    InitLevels();
    FreshUnlockAllItems();
    NotificationCenter::DefaultCenter().AddObserver(this, "FreshTaskText");
    FreshMapPosition();
    FreshStarNumber();
}

void LevelSelect::OnPlay() {
    // The way here through the help screen has not set the play mode, which may still be free ride.
    ModeInfo::GetSington()->SetIsFreeMode(false);
    Loading::LoadScene("ingame");
}

void LevelSelect::Back() {
    ChangeScene::StartChange("Cover");
}

void LevelSelect::OnCloseTaskPanel() {
    UITween::HideTween("TaskPanel");
}

void LevelSelect::OnShowTipIconClick() {
    UITween::ShowTween("LevelSceneFreeModeTip");
}

void LevelSelect::OnHideTipIconClick() {
    UITween::HideTween("LevelSceneFreeModeTip");
}

void LevelSelect::RreshModeState() {
    const bool unlocked = ModeInfo::GetSington()->UnlockFreeMode();
    // News means that free ride is open but has not been entered yet; only then do the red mark
    // and the moving button call for attention.
    const bool isNews = unlocked && StoredSettings::Int("HaveEnteredFreeMode", 0) == 0;
    tipText->text = tipTexts.at(unlocked ? 0 : 1);
    redIcon->SetEnabled(isNews);

    if (isNews)
        UITween::ShowTween("iconButton");
    else if (unlocked)
        StopTweens(iconUiTween->Pose());
}

void LevelSelect::CheckFreeModeIsUnlock() {
    const Ref<ModeInfo> mode = ModeInfo::GetSington();
    // The picture stays until free ride is both unlocked and entered, so unlocking alone does not
    // remove it.
    LockFreemodeImage->SetActive(!(mode->UnlockFreeMode() && mode->HaveEnteredFreeMode()));
}

void LevelSelect::MakeIcons() {
    datas = GameDataExtensions::GetDataList<LevelDataRecord>();
    for (const Ref<SceneObject>& made : maker->MakeList(static_cast<int>(datas.size()))) {
        // The number of icons made so far is the index of the next record, read before the list
        // grows below. This needs levelItems to be empty at the start.
        const LevelDataRecord& record = *datas[levelItems.size()];
        const Ref<LevelIcon> icon = levelItems.emplace_back(made->Get<LevelIcon>());
        icon->level = NumberOf(record);
        icon->isCompleted = record.isCompleted;
        icon->starCount = record.nowStars;
    }
}

// Runs after MakeIcons, since SetUnLock shows the number and stars set there. It runs again once
// all levels have been bought.
void LevelSelect::InitLevels() {
    for (size_t index = 0; index < levelItems.size(); ++index)
        datas[index]->isunlcok ? levelItems[index]->SetUnLock() : levelItems[index]->SetLock();
}

void LevelSelect::FreshUnlockAllItems() {
    if (unlockAllLevels)
        unlockAllLevels->SetLevelSelect(*this);
}

void LevelSelect::FreshMapPosition() {
    // The map moves opposite to the icon's place on it: for an icon at (300, 40) it glides to
    // (-300, -40). Without levels there is no glide, and so no call to FreshMapPositionOver.
    if (const Ref<LevelIcon> icon = ChosenIcon())
        TweenAnchoredPosition(*mapPanel, -icon->Object().GetOrAdd<UiRect>().Position(), glideTime)
            .Then(this, &LevelSelect::FreshMapPositionOver);
}

void LevelSelect::FreshMapPositionOver() {
    // Looks the icon up again, because the player may have clicked another one during the glide.
    ChosenIcon()->SetChoosed();
}

Ref<LevelIcon> LevelSelect::ChosenIcon() const {
    if (levelItems.empty())
        return {};
    // The level comes from stored settings, which may hold anything.
    return levelItems[std::clamp<int>(ChosenLevel(), 1, std::ssize(levelItems)) - 1];
}

void LevelSelect::FreshStarNumber() {
    destStar->text = fmt::format("/{}", Main::User().unlockStarsNumber.Get());
    nowStar->text = ToText(ModeInfo::GetSington()->NowStarNumber());
}

void LevelSelect::FreshTaskText() {
    const auto record = GameDataExtensions::TryGetCustom(datas, Main::GetLevelDataKey(ChosenLevel()));
    // Without a record for the level, the panel keeps what it showed before.
    if (!record)
        return;

    levelNumberText->text = fmt::format("Level {}", ChosenLevel());
    levelNameText->text = record->showName;
    Task1Text->text = record->mission1;
    Task2Text->text = record->mission2;
    Task3Text->text = record->mission3;
    ShowWeather(record->weather);
    // The stars run one behind the missions in name: star_Main belongs to mission 1, star_Task1 to
    // mission 2 and star_Task2 to mission 3.
    star_Main->SetEnabled(record->mission1Completed);
    star_Task1->SetEnabled(record->mission2Completed);
    star_Task2->SetEnabled(record->mission3Completed);
}

void LevelSelect::ShowWeather(int weather) {
    // Weather 0 is left to chance, so there is nothing to show for it.
    const bool hasPicture = weather >= 1 && weather <= std::ssize(wetherSprites);
    // With three pictures, weather 3 shows index 2, while weather 4 hides the image.
    wetherImage->SetEnabled(hasPicture);
    if (hasPicture)
        wetherImage->sprite = wetherSprites[weather - 1];
}
