/*
 * Backs the buttons and fields of a debug panel, mostly by passing each press on to an ad, scene,
 * rating, time or storage service. The per-run count links several of them: the first frame logs
 * it and shows it in the level index field, an edit of that field overwrites it, and the analytics
 * test raises it before logging. Apart from that, pointer presses set a goal that the dot
 * approaches frame by frame.
 */
#include "devtools/testpanels/sdk_demo_scene.h"

#include "devtools/testpanels/message_box_demo.h"
#include "engine/input/input.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/label.h"
#include "foundation/audio_time/time_manager.h"
#include "foundation/sceneflow/scene_loading.h"
#include "foundation/ui/lists/drop_down_item.h"
#include "services/analytics/analytics_event.h"
#include "services/hub/sdk_manager.h"
#include "services/links/exit_game.h"
#include "services/rateme/rateme_level_handler.h"

#include <charconv>

using namespace engine;
using PromotSystem::InterstitialAdPosition;

namespace {

constexpr std::string_view countParameter = "Count:";

// The number must fill the whole text: "12" gives 12, but "12a", "+5", an empty field or an
// overflowing value gives 0.
int ParseCount(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

} // namespace

void SDKDemoScene::OnCreate() {
    if (IsEnabled() && Contains(Scenes::ActiveName(), gameScenName))
        ShowAd();
}

void SDKDemoScene::ShowAd() {
    SDKManager::ShowInterstitialAdWithoutAdPosition(false, "");
}

void SDKDemoScene::OnFirstFrame() {
    Log(LogLevel::Info, "SDKDemoScene -> Start ");
    // Starting the goal at the dot keeps it still until the first press.
    if (dot)
        targetPosition = dot->Position();
    AnalyticsEvent::LogEventHit("Change Scene", countParameter, *count);
    if (levelIndexInputField)
        levelIndexInputField->SetText(std::to_string(*count));
    if (adPositionDownItem) {
        adPositionDownItem->Init(adPosition);
        adPositionDownItem->ValueChangeEvent.Add(this, &SDKDemoScene::OnAdPositionChange);
    }
}

void SDKDemoScene::OnFrame() {
    // The last press in a frame wins. It keeps the old z, since a pointer has only two
    // coordinates.
    for (const PointerAction& action : Input::PointerActions())
        if (action.kind == PointerAction::Kind::Press)
            targetPosition = Vec3(action.position, targetPosition.z);

    if (dot) {
        const Vec3 from = dot->Position();
        const Vec3 way = targetPosition - from;
        const float step = speed * Clock::FrameTime();
        // Landing on the goal once it is within one step prevents overshoot: at speed 30 and a
        // 0.02 s frame the step is 0.6, so a dot 0.4 away arrives exactly. It also keeps a
        // zero-length way out of normalize.
        dot->SetPosition(glm::length(way) <= step ? targetPosition : from + glm::normalize(way) * step);
    }
    if (timeScaleText)
        timeScaleText->SetText(ToText(TimeManager::scale()));
}

void SDKDemoScene::LevelIndexChange() {
    if (levelIndexInputField)
        *count = ParseCount(levelIndexInputField->Text());
}

void SDKDemoScene::LoadCoverScene() {
    SceneLoading::LoadLevel(coverSceneName);
}

void SDKDemoScene::LoadGameScene() {
    SceneLoading::LoadLevel(gameScenName);
}

void SDKDemoScene::LoadLevel(std::string_view name) {
    SceneLoading::LoadLevel(name);
}

void SDKDemoScene::Reload() {
    SceneLoading::LoadLevel(Scenes::ActiveName());
}

void SDKDemoScene::TriggerComplete() {
    const Ref<RatemeLevelHandler> handler = RatemeLevelHandler::GetInstance();
    if (!handler)
        return;
    const std::string level = levelInputField ? levelInputField->Text() : "";
    // The panel may be gone when the callback runs, so it is held as a Ref and tested first.
    handler->CompleteLevel(level, [panel = Ref<SDKDemoScene>(this)] {
        if (panel)
            panel->ShowWinmenuButton();
    });
}

void SDKDemoScene::ShowWinmenuButton() {
    Log(LogLevel::Info, "Show Winmenu Buttons");
    ShowRateme();
}

void SDKDemoScene::ShowRateme() {
    if (const Ref<RatemeLevelHandler> handler = RatemeLevelHandler::GetInstance())
        handler->ShowRatemeDialog();
}

void SDKDemoScene::ResetShowRateme() {
    if (const Ref<SDKManager> hub = SDKManager::Instance())
        hub->ResetRateme();
}

void SDKDemoScene::SetTimeScaleFreeze() {
    TimeManager::SetScale(0);
}

void SDKDemoScene::SetTimeScaleNormal() {
    TimeManager::SetScale(1);
}

void SDKDemoScene::QuitGame() {
    ExitGame::QuitGame();
}

void SDKDemoScene::TestAnalytics() {
    TestAnalytics(levelInputField ? levelInputField->Text() : "");
}

// The count rises before the event is logged, so a count of 4 is sent as 5.
void SDKDemoScene::TestAnalytics(std::string_view eventName) {
    *count += 1;
    AnalyticsEvent::LogEventHit(eventName, countParameter, *count);
}

void SDKDemoScene::DeleteAllStoredSettings() {
    // The wipe comes before the question, so "No" declines only the quitting.
    StoredSettings::RemoveAll();
    MessageBox::ShowYesNoDialog(
        "All stored data has been deleted. Quit now to restart?", "Yes", [] { ExitGame::QuitGame(); }, "No",
        CloseSceneMessageBox);
}

void SDKDemoScene::OnOfferWallReward(int totalReward) {
    MessageBox::ShowTip(fmt::format("Offer Wall Reward ({0})", totalReward), "OK", CloseSceneMessageBox);
}

void SDKDemoScene::OnAdPositionChange(Ref<DropDownItem> list) {
    // The choice is kept in adPosition for the next ShowAdByPosition.
    if (list)
        list->TryGetEnumValue(adPosition);
}

void SDKDemoScene::ShowAdByPosition() {
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(adPosition, false);
}
