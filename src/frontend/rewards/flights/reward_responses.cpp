/*
 * Shows a cash reward in two stages: a text flies for the flight's time, then the landing callback
 * counts the value labels up and, after a short wait, switches the panel off. The labels are also
 * the source of the figures: their values are parsed from the text before the flight and written
 * back after it. Payment is kept apart from the show, and is made before the flight except in
 * CoinReward, where the flight's own callback makes it.
 */
#include "frontend/rewards/flights/reward_responses.h"

#include "engine/audio/sounds.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/label.h"
#include "foundation/data/main.h"
#include "foundation/ui/number_show_with_anim.h"
#include "foundation/ui/toggle_active.h"
#include "frontend/rewards/flights/get_reward_anim.h"

using namespace engine;

namespace {

constexpr float countSeconds = 1;
constexpr float secondsBeforeGoing = 0.2f;

void PaySilently(int cash) {
    Main::User().money += cash;
}

void ScaleMultiplier(Label& label, int factor) {
    const std::u32string characters = ToCharacters(label.Text());
    // Cuts off the first character and parses the rest: with a factor of 3, "x2" gives 2 and
    // becomes "x6". A text that is empty or does not parse counts as 0 and becomes "x0".
    const int multiplier = RewardResponses::GetValue(FromCharacters(characters.substr(characters.empty() ? 0 : 1)));
    label.SetText("x" + ToText(multiplier * factor));
}

} // namespace

int RewardResponses::GetValue(Ref<Label> label) {
    return label ? GetValue(label->Text()) : 0;
}

int RewardResponses::GetValue(std::string_view text) {
    return ParseInt(text).value_or(0);
}

Task RewardResponses::DoAnim(Ref<Label> numberText, int from, int to, float time, std::function<void()> callback) {
    return NumberShowWithAnim::DoAnim(numberText, from, to, time, std::move(callback));
}

void RewardResponses::CoinReward(int coin) {
    GetRewardAnim::PlayRewardAnim(coin, cashAnimText, cashAnimText ? Flight() : nullptr,
                                  [coin] { Main::EarnMoney(coin); });
}

void RewardResponses::CoinReward_SingleCount(int count) {
    PaySilently(count);
    // The label is read now, not on landing, so the count starts from the figure that stood there
    // when the reward was given.
    Fly(count, [this, reward = GetValue(TargetText), count] { RaiseMainValues(reward, count, count, true); });
}

int RewardResponses::CoinReward_AdditionMulti2(int additionMulti, bool applyReward) {
    // Must come before any value is read, or a label that is both the main one and in the list
    // would be added twice.
    TidyLabels();

    // With a main value of 100, one further label of 50 and additionMulti 2, extra is 200 + 100 =
    // 300. The main label then goes to 300 and the other to 150.
    const int reward = GetValue(TargetText);
    int extra = reward * additionMulti;
    std::vector<Raise> further;
    for (const Ref<Label> label : additionTargetText) {
        further.push_back({label, GetValue(label), GetValue(label) * additionMulti});
        extra += further.back().by;
    }

    if (applyReward)
        PaySilently(extra);
    Fly(extra, [=, this] {
        RaiseMainValues(reward, reward * additionMulti, extra, applyReward);
        for (const Raise& raise : further)
            Show(raise, applyReward);
        // Each value has grown from v to v + v * additionMulti, so the multipliers grow by
        // additionMulti + 1 to agree with it.
        ScaleMultipliers(additionMulti + 1);
    });
    return extra;
}

void RewardResponses::OnFirstFrame() {
    ToggleActive(cashAnim, false);
}

GetRewardAnim* RewardResponses::Flight() const {
    return cashAnim ? cashAnim->Get<GetRewardAnim>() : nullptr;
}

void RewardResponses::Fly(int amount, std::function<void()> landed) {
    if (cashAnimText)
        cashAnimText->SetText("+" + ToText(amount));

    if (GetRewardAnim* flight = Flight()) {
        flight->PlayAnim();
        CallAfter(this, flight->animTime, std::move(landed)).Unscaled();
    }
}

void RewardResponses::TidyLabels() {
    // Labels on inactive objects go too, so their values count neither in the figures nor in the
    // payment.
    std::erase_if(additionTargetText, [](Ref<Label> label) { return !label || !label->Object().IsActive(); });
    DropDead(additionMultiRatioText);

    // Without a main label the first of the others takes its place, and the erase below then
    // removes it from the list.
    if (!TargetText && !additionTargetText.empty())
        TargetText = additionTargetText.front();
    std::erase(additionTargetText, TargetText);
    std::erase(additionMultiRatioText, TargetMultiText);
}

void RewardResponses::RaiseMainValues(int reward, int rewardGain, int totalGain, bool counted) {
    Sounds::Play("Buy");
    if (TargetText && counted)
        Sounds::Play("GetReward");

    // The panel hides itself only through this callback, and Show uses it only when it counts.
    // When `counted` is false the figures change at once and the panel stays open.
    const auto go = [this] { CallAfter(this, secondsBeforeGoing, [this] { Object().SetActive(false); }).Unscaled(); };
    Show({TargetText, reward, rewardGain}, counted, go);
    // The total takes the gain of all the labels together, while the main label above takes only
    // its own share.
    Show({TargetTotalText, GetValue(TargetTotalText), totalGain}, counted, go);
}

void RewardResponses::Show(const Raise& raise, bool counted, std::function<void()> whenCounted) {
    if (!raise.label)
        return;

    if (counted && Object().IsActive())
        StartTask(DoAnim(raise.label, raise.from, raise.from + raise.by, countSeconds, std::move(whenCounted)));
    else
        raise.label->SetText(ToText(raise.from + raise.by));
}

void RewardResponses::ScaleMultipliers(int factor) {
    if (TargetMultiText)
        ScaleMultiplier(*TargetMultiText, factor);
    for (const Ref<Label> label : additionMultiRatioText)
        ScaleMultiplier(*label, factor);
}
