#pragma once

#include "frontend/rewards/flights/reward_anim_type.h"

class DialogPanel_FlyReward;
class FlyRewards;

/// Fills the flying gift: with a tank of fuel in free ride. In a career it switches the whole gift off, which therefore
/// lies below it.
class FlyRewardsDemo : public engine::Component {
public:
    engine::Ref<FlyRewards> FlyRewardsAciton;
    engine::Ref<DialogPanel_FlyReward> dialog;
    std::vector<RewardAnimType> rewardTypes;
    bool showRewardDialog = true;
    std::string showRewardDialogTitle = "Rewarded";
    bool InitRewardFlag = false;

    void InitGiftRewardActions();
    void InitGetRewardAnimItems() { RewardAnimType::Init(rewardTypes); }
    void SetActionList();
    void ShowRewardDialog(std::string info, std::function<void()> callback);
    /// False while a reward would add nothing, as fuel does to a full tank; so no ad is watched for nothing.
    bool HasSomethingToGive() const;

    /// Each announces its reward, flies it to its counter, and credits it there.
    void AddOil(float percent);
    void AddMoney(int count);

private:
    void OnFirstFrame() override { InitGiftRewardActions(); }

    bool givesFuel = false;

    void Award(std::string announcement, FinalPosition::PositionType counter, std::string amount,
               std::function<void()> credit);

    DESCRIBE(FlyRewardsDemo, Component, FlyRewardsAciton, dialog, rewardTypes, showRewardDialog, showRewardDialogTitle,
             InitRewardFlag, InitGiftRewardActions, InitGetRewardAnimItems, SetActionList, AddOil, AddMoney)
};
