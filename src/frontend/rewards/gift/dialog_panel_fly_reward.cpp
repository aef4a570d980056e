/*
 * Fills and opens the gift's dialog from a request and leads the answers back to its callbacks.
 * ShowInfo waits a moment, then Present writes the texts, opens the panel and stores the callbacks
 * for that kind of dialog; a later answer runs one of them and closes. Open freezes the time under
 * the panel's object and Close releases it under the same one, so the two belong in pairs.
 */
#include "frontend/rewards/gift/dialog_panel_fly_reward.h"

#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/audio_time/time_manager.h"
#include "foundation/ui/toggle_active.h"
#include "foundation/widgets/tweens/ui_tween.h"

using namespace engine;

namespace {

constexpr float secondsBeforeOpening = 0.1f;
constexpr std::string_view tweenId = "DialogPanel";
constexpr std::string_view noAdWords = "No Ad Available";

} // namespace

void DialogPanel_FlyReward::ShowInfo(Request request) {
    CallAfter(this, secondsBeforeOpening, [this, request = std::move(request)] { Present(request); }).Unscaled();
}

void DialogPanel_FlyReward::Open() {
    Object().SetActive(true);
    UITween::SetTweenHide(tweenId);
    UITween::ShowTween(tweenId);
    TimeManager::FreezeTime(Object());
}

void DialogPanel_FlyReward::Close() {
    TimeManager::UnFreezeTime(Object());
    Object().SetActive(false);
}

void DialogPanel_FlyReward::Present(const Request& request) {
    LogInfo("{}", request.info);
    info->SetText(request.info);
    if (title)
        title->SetText(request.title);
    Open();

    if (request.isTip) {
        OKFunction = request.onOk;
    } else {
        WatchAdSucceedFunction = request.onWatched;
        NoAdFunction = request.onNoAd;
        NoFunction = request.onNo;
    }
    ToggleActive(ok, request.isTip);
    ToggleOjectActive(!request.isTip, yes, no);

    // The look follows from the wording alone: an info text that contains the phrase gets the
    // no-ad look, whether it is a tip or an offer.
    ShowLook(!Contains(request.info, noAdWords));
    // Has to follow ShowLook, which switches the close button on for the normal look.
    if (request.isTip)
        ToggleActive(closeButton, false);
}

void DialogPanel_FlyReward::ShowLook(bool isNormal) {
    ToggleOjectActive(isNormal, info, closeButton, normalFlags);
    ToggleActive(noAdFlags, !isNormal);

    if (noADImage) {
        noADImage->sprite = isNormal ? nomalSprite : noADSprite;
        noADImage->TakeNativeSize();
    }
}

void DialogPanel_FlyReward::Answer(Callback& callback) {
    // The callback is taken out of its member before it runs, so a repeated answer runs nothing
    // and just closes.
    if (const Callback chosen = std::exchange(callback, nullptr))
        chosen();
    Close();
}
