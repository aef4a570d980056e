/*
 * Decides when the player is asked for a rating and runs the prompt. The ids of won levels are
 * stored as comma-separated text, beside a copy taken at the last prompt, and CheckLevelTrigger
 * compares the two to set canShowDialgoNow. CompleteLevel records a level, then prompts or lets
 * the game go on. Its callback waits in onCloseCallBack until OnRatemeDialogClose takes it. Stored
 * values must be written before CheckLevelTrigger runs, because it reloads everything from them.
 */
#include "services/rateme/rateme_level_handler.h"

#include "engine/storage/stored_settings.h"
#include "foundation/ui/message_box.h"
#include "platform/product.h"
#include "services/analytics/analytics_event.h"
#include "services/hub/sdk_manager.h"
#include "services/log_words.h"
#include "services/service_object.h"

#include <algorithm>

using namespace engine;

// Makes nothing while the game is quitting, so the result can be null then.
Ref<RatemeLevelHandler> RatemeLevelHandler::GetInstance() {
    if (!instance && !IsQuitting())
        instance = MakeServiceObject(ClassOf<RatemeLevelHandler>(), LogLevel::Error).Get<RatemeLevelHandler>();
    return instance;
}

void RatemeLevelHandler::OnCreate() {
    // A second copy leaves before it can touch the stored counts.
    if (instance) {
        Object().DestroyNow();
        return;
    }

    instance = this;
    Object().KeepAcrossScenes();
    // Copying the present list over the old one makes the difference zero, so only levels won from
    // now on count towards the prompt.
    if (countLevelOnlyCurrentPlay)
        UpdatePreLevel();
    if (countLimitOnlyCurrentPlay) {
        StoredSettings::SetInt(nowShowRatemeCountPrefsKey, 0);
        LogInfo("Rest Reteme Count Limit : {}", StoredSettings::Int(nowShowRatemeCountPrefsKey));
    }
    CheckLevelTrigger();
}

void RatemeLevelHandler::OnSceneLoaded() {
    // Tells a later ShowRatemeDialogWithCheck that the scene has changed since the level was won,
    // so it will not prompt.
    sceneChangeFlagWhileDelay = true;
    if (!onlyShowDiaglogAfterGameCompleteMenu && IsPromptAllowed()) {
        canShowDialgoNow = false;
        ShowRatemeDialog();
    }
}

void RatemeLevelHandler::CompleteLevel(const std::string& levelId, std::function<void()> callBack) {
    CompleteLevelWithoutDialog(levelId);
    // Stored before either path below, as both rely on OnRatemeDialogClose to run it. If the
    // prompt waits for the next scene, the callback runs at once.
    onCloseCallBack = std::move(callBack);
    if (onlyShowDiaglogAfterGameCompleteMenu)
        ShowRatemeDialogWithCheck();
    else
        OnRatemeDialogClose();
}

void RatemeLevelHandler::CompleteLevelWithoutDialog(const std::string& levelId) {
    // Cleared for a repeated level too, so a prompt that is already due can still appear after it.
    sceneChangeFlagWhileDelay = false;
    if (std::ranges::count(nowLevelIds, levelId) > 0) {
        LogInfo(" Already have target ID : {}", levelId);
        return;
    }

    nowLevelIds.push_back(levelId);
    // CheckLevelTrigger replaces nowLevelIds with the stored text, so an id that was not saved
    // first would be lost.
    StoredSettings::SetText(nowLevelPrefsKey, List2String(nowLevelIds));
    CheckLevelTrigger();
}

void RatemeLevelHandler::ShowRatemeDialogWithCheck() {
    LogInfo("ShowRateMeDialogWithCheck : {} canShowDialgoNow : {} --> {}", ToText(sceneChangeFlagWhileDelay),
            ToText(canShowDialgoNow), GameTimeText());
    if (!sceneChangeFlagWhileDelay && IsPromptAllowed())
        ShowRatemeDialog();
    else
        OnRatemeDialogClose();
}

bool RatemeLevelHandler::IsPromptAllowed() const {
    return canShowDialgoNow && !SDKManager::Instance()->IsRatemeDisabled();
}

void RatemeLevelHandler::ShowRatemeDialog() {
    // The prompt is counted as it opens, not when it is answered, so a "No" also uses up one of
    // the allowed prompts.
    OnShowRateMe();

    const std::string game = platform::Product::Get().name;
    const auto close = [self = Ref(this)] { self->ClosePrompt(); };
    if (hasTwoLevel) {
        // Going on to the stars does not run the callback yet; the star panel does that through
        // ClosePrompt.
        const auto showStars = [game] { MessageBox::ShowRatepanel(game); };
        MessageBox::ShowYesNoDialog("Are you enjoying " + game + " ?", "Yes", showStars, "No", close);
    } else {
        const auto rate = [self = Ref(this)] { self->RateAndClose(); };
        MessageBox::ShowYesNoDialog("Would you like to rate us?", "Yes", rate, "No", close);
    }
}

void RatemeLevelHandler::RateAndClose() {
    OnRatemeDialogClose();
    SDKManager::Instance()->ShowGameRatePage();
    MessageBox::Instance()->CloseMessageBox();
}

void RatemeLevelHandler::ClosePrompt() {
    OnRatemeDialogClose();
    MessageBox::Instance()->CloseMessageBox();
}

void RatemeLevelHandler::OnRatemeDialogClose() {
    LogInfo("OnRatemeDialogClose : {}", GameTimeText());
    // The member is emptied before the call, so the callback may itself complete a level and store
    // a new callback without losing it.
    if (const auto callback = std::exchange(onCloseCallBack, {}))
        callback();
}

void RatemeLevelHandler::OnShowRateMe() {
    UpdatePreLevel();
    AddShowRateMe();
    CheckLevelTrigger();
}

void RatemeLevelHandler::UpdatePreLevel() {
    StoredSettings::SetText(preLevelPrefsKey, StoredSettings::Text(nowLevelPrefsKey));
}

void RatemeLevelHandler::AddShowRateMe() {
    AnalyticsEvent::AddAndGetCountValue(nowShowRatemeCountPrefsKey);
}

void RatemeLevelHandler::CheckLevelTrigger() {
    String2List(nowLevelIds, StoredSettings::Text(nowLevelPrefsKey));
    String2List(preLevelIds, StoredSettings::Text(preLevelPrefsKey));
    const int prompts = StoredSettings::Int(nowShowRatemeCountPrefsKey);
    const bool disabled = SDKManager::Instance()->IsRatemeDisabled();
    LogInfo("now Ids ({} ) --> Old ids ( {} ) + current Limit : {} --> Limit In :{}", List2String(nowLevelIds),
            List2String(preLevelIds), prompts, showRatemeCountLimit);
    LogInfo("Is Diable : {}", ToText(disabled));

    // Signed sizes give a negative number, not a huge one, if the old list is the longer.
    const auto newLevels = std::ssize(nowLevelIds) - std::ssize(preLevelIds);
    // With an interval of 3 and a limit of 2, five levels now against two at the last prompt give
    // 3, so a prompt is due if fewer than two were shown. The prompt then copies the list, and the
    // difference drops to 0.
    canShowDialgoNow = newLevels >= showRatemeLevelInterval && prompts < showRatemeCountLimit && !disabled;
}

// The flag that disables the prompt is not among these keys, so a player who turned it off stays
// unasked.
void RatemeLevelHandler::ResetStoredSettings() {
    for (const std::string_view key : {nowShowRatemeCountPrefsKey, preLevelPrefsKey, nowLevelPrefsKey})
        StoredSettings::Remove(key);
    CheckLevelTrigger();
}

int RatemeLevelHandler::PlayedLevelCount() {
    LevelIds ids;
    String2List(ids, StoredSettings::Text(nowLevelPrefsKey));
    return static_cast<int>(ids.size());
}

// The comma is the only separator, so a level id must not contain one or it would be read back as
// two.
std::string RatemeLevelHandler::List2String(const LevelIds& ids) {
    return Join(ids, ",");
}

RatemeLevelHandler::LevelIds RatemeLevelHandler::String2Array(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, ',');
    return {parts.begin(), parts.end()};
}

void RatemeLevelHandler::String2List(LevelIds& ids, std::string_view text) {
    ids = String2Array(text);
    // Drops an empty first id, so that empty stored text does not count as one won level.
    if (!ids.empty() && ids.front().empty())
        ids.erase(ids.begin());
}
