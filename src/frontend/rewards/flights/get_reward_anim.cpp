/*
 * Shows a reward as a text that rises, flies to a counter and fades, while the reward's action is
 * handed to PendingCredit. PlayAnim works on a clone, which goes through FlyToCounter to Fade and
 * is destroyed there. The tweens are unscaled, so they do not stop with the game's time.
 */
#include "frontend/rewards/flights/get_reward_anim.h"

#include "engine/ui/graphics/label.h"
#include "engine/ui/ui_tweens.h"
#include "frontend/rewards/flights/pending_credit.h"

using namespace engine;

void GetRewardAnim::PlayRewardAnim(std::string_view info, Ref<Label> rewardValueText, Ref<GetRewardAnim> anim,
                                   std::function<void()> rewardValueAction) {
    if (!anim) {
        // With nothing to wait for, the action runs at once, and the label is left as it was.
        InvokeAction(rewardValueAction);
        return;
    }

    if (rewardValueText)
        rewardValueText->SetText(info);
    anim->PlayAnim();
    // Given the whole animTime whatever the text does, so the reward does not depend on a target
    // text or a counter.
    PendingCredit::SettleAfter(anim->animTime, std::move(rewardValueAction));
}

void GetRewardAnim::PlayRewardAnim(int count, Ref<Label> rewardValueText, Ref<GetRewardAnim> anim,
                                   std::function<void()> rewardValueAction) {
    PlayRewardAnim("+" + ToText(count), rewardValueText, anim, std::move(rewardValueAction));
}

void GetRewardAnim::InvokeAction(const std::function<void()>& callback) {
    if (callback)
        callback();
}

void GetRewardAnim::PlayAnim() {
    if (!targetText)
        return;

    // The original stays in place as a template, so its text has to be set before this.
    SceneObject& text = Clone(targetText->Object(), {.parent = targetText->Object().Parent()});
    text.SetActive(true);
    text.Pose().SetLocalScale(Vec3(1));

    TweenHeight(text.Pose(), text.Pose().Position().y + moveUpDistance, animTime * moveUpTimePecent)
        .Unscaled()
        .Then(this, [this, &text] { FlyToCounter(text); });
}

void GetRewardAnim::FlyToCounter(SceneObject& text) const {
    const FinalPosition* counter = FinalPosition::GetFinalPosition(finalPositionType);
    // Without a flight the text fades where it is, and the show ends sooner than animTime.
    if (!counter || !playAnim2) {
        Fade(text);
        return;
    }

    text.SetParent(&counter->Object());
    // The flight gets what the rise and the fade leave. With animTime 2 and shares of 0.3 and 0.2,
    // the steps last 0.6, 1 and 0.4 seconds.
    TweenPosition(text.Pose(), counter->Pose().Position(), animTime * (1 - moveUpTimePecent - disappearTimepesent))
        .Eased(loopType)
        .Unscaled()
        .Then(this, [this, &text] { Fade(text); });
}

void GetRewardAnim::Fade(SceneObject& text) const {
    TweenAlpha(text.GetOrAdd<CanvasGroup>(), 0, animTime * disappearTimepesent)
        .Unscaled()
        .Then(&text, &SceneObject::Destroy);
}
