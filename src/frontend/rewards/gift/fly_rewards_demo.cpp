/*
 * Sets up what the flying gift can give, and carries a reward out. The set-up hides the flights'
 * objects and hands over a list of actions that holds the fuel in free mode and is empty
 * otherwise. AddOil and AddMoney both go through Award, which links three steps by callbacks: the
 * announcement, the flight to the counter, and the credit that ends it.
 */
#include "frontend/rewards/gift/fly_rewards_demo.h"

#include "foundation/data/main.h"
#include "foundation/data/mode_info.h"
#include "frontend/meters/oil_adder.h"
#include "frontend/rewards/gift/dialog_panel_fly_reward.h"
#include "frontend/rewards/gift/random_actions.h"
#include "services/log_words.h"

using namespace engine;

namespace {

constexpr float giftFuel = 100;
constexpr float giftFuelWeight = 100;

} // namespace

void FlyRewardsDemo::InitGiftRewardActions() {
    // The flag is set in the same step that tests it, so the set-up runs once even if another
    // caller comes before the first frame.
    if (std::exchange(InitRewardFlag, true))
        return;

    InitGetRewardAnimItems();
    SetActionList();
}

void FlyRewardsDemo::SetActionList() {
    std::vector<RandomActions::ActionConfigure> actions;
    givesFuel = ModeInfo::GetSington()->IsFreeMode();
    if (givesFuel)
        actions.emplace_back(
            this, [this] { AddOil(giftFuel); }, giftFuelWeight);
    else
        Object().SetActive(false);
    FlyRewardsAciton->SetActionList(std::move(actions));
}

void FlyRewardsDemo::ShowRewardDialog(std::string info, std::function<void()> callback) {
    // With the dialog switched off the callback runs at once, so the flight starts without an
    // announcement.
    if (showRewardDialog)
        dialog->ShowInfo({.info = info, .onOk = callback, .isTip = true, .title = showRewardDialogTitle});
    else
        GetRewardAnim::InvokeAction(callback);
}

bool FlyRewardsDemo::HasSomethingToGive() const {
    // True as well until SetActionList has run, since givesFuel starts as false. The meter is
    // asked only when fuel is the gift.
    return !givesFuel || !OilAdder::GetSington()->OilIsFull();
}

void FlyRewardsDemo::AddOil(float percent) {
    const std::string amount = ToText(percent);
    LogInfo("AddOil {} --> TIme {}", amount, GameTimeText());
    Award(fmt::format("You got <color=green> {0}% </color> petrol.", amount), FinalPosition::PositionType::Oil, amount,
          [meter = OilAdder::GetSington(), percent] { meter->WatchADsdPlayerLife(percent); });
}

void FlyRewardsDemo::AddMoney(int count) {
    LogInfo("AddMoney {} --> TIme {}", count, GameTimeText());
    Award(fmt::format("你收到了 {0} 代币奖励。", count), FinalPosition::PositionType::Money, ToText(count),
          [count] { Main::EarnMoney(count); });
}

void FlyRewardsDemo::Award(std::string announcement, FinalPosition::PositionType counter, std::string amount,
                           std::function<void()> credit) {
    // The lambda may wait for the player's OK, so it copies the amount, the counter and the
    // credit. A count of 50 flies as "+50".
    ShowRewardDialog(std::move(announcement), [=, self = Ref(this)] {
        RewardAnimType::PlayRewardAnim(self->rewardTypes, counter, {}, "+" + amount, credit);
    });
}
