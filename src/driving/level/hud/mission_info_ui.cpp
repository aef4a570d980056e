/*
 * Toasts queue in infoList and pass through one bar. ShowInfo appends, Show takes the front entry
 * and slides the bar in, HideBar slides it out, and HideOver frees the bar and calls Show again
 * for the next. While isCanUse is false, Show returns at once and new toasts just wait.
 */
#include "driving/level/hud/mission_info_ui.h"

#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/ui_tweens.h"

using namespace engine;

namespace {

constexpr float slideTime = 0.5f; // seconds
constexpr float widthPerCharacter = 6.5f;
constexpr float widthBesideText = 50;
constexpr float barHeight = 32.5f;

} // namespace

UiRect& MissionInfoUI::Bar() const {
    return Object().GetOrAdd<UiRect>();
}

void MissionInfoUI::OnCreate() {
    Bar().SetPosition(hidePosition);
}

void MissionInfoUI::ShowInfo(std::string text, bool isSuccess) {
    infoList.push_back({isSuccess, std::move(text)});
    Show();
}

void MissionInfoUI::Show() {
    if (!isCanUse || infoList.empty())
        return;

    // Moved into a local before the erase, which removes the element that front() refers to.
    const MissionInfoData toast = std::move(infoList.front());
    infoList.erase(infoList.begin());
    isCanUse = false;

    infoText->SetText(toast.info);
    SuccessImage->SetEnabled(toast.isSuccess);
    FailImage->SetEnabled(!toast.isSuccess);
    // A text of 20 characters makes the bar 20 * 6.5 + 50 = 180 wide.
    Bar().SetSize({static_cast<float>(CharacterCount(toast.info)) * widthPerCharacter + widthBesideText, barHeight});

    TweenAnchoredPosition(Bar(), showPosition, slideTime);
    InvokeAfter(keepTime, &MissionInfoUI::HideBar);
}

void MissionInfoUI::HideBar() {
    TweenAnchoredPosition(Bar(), hidePosition, slideTime).Then(this, &MissionInfoUI::HideOver);
}

void MissionInfoUI::HideOver() {
    isCanUse = true;
    Show();
}

void MissionInfoUI::SetShowPosition() {
    showPosition = Bar().Position();
}

void MissionInfoUI::SetHidePosition() {
    hidePosition = Bar().Position();
}
