/*
 * Turns a list of weighted actions into shares of the range from 0 to 1, draws a number and raises
 * the action in whose share it falls. SetActionList and AddActionList recompute the shares at
 * once, since the draw reads the shares and not the weights. A first reward that has a weight and
 * is not yet spent goes before the draw, and giving it leaves a mark in the stored settings.
 */
#include "frontend/rewards/gift/random_actions.h"

#include "engine/storage/stored_settings.h"
#include "frontend/rewards/flights/get_reward_anim.h"
#include "services/log_words.h"

using namespace engine;

RandomActions::ActionConfigure::ActionConfigure(Entity* owner, std::function<void()> call, float weight)
    : weight(weight) {
    if (call)
        action.Add(owner, std::move(call));
}

void RandomActions::PlayRewardAnim(int count, Ref<Label> rewardValueText, Ref<GetRewardAnim> anim,
                                   std::function<void()> callback) {
    GetRewardAnim::PlayRewardAnim(count, rewardValueText, anim, std::move(callback));
}

void RandomActions::SetActionList(std::vector<ActionConfigure> actions) {
    actionList = std::move(actions);
    ShareOutRange();
}

void RandomActions::AddActionList(Entity* owner, std::function<void()> call, float weight) {
    actionList.emplace_back(owner, std::move(call), weight);
    ShareOutRange();
}

int RandomActions::GetRandomActionListIndex() const {
    const float draw = Chance().Float();
    // A share includes its start but not its end, so neighbours do not overlap and an action of
    // weight 0 is never drawn. With shares of 0 to 0.25 and 0.25 to 1, a draw of 0.25 gives index
    // 1. An empty list gives noAction.
    const auto row =
        std::ranges::find_if(actionRateList, [=](Vec3 share) { return share.x <= draw && draw < share.y; });
    return row == actionRateList.end() ? noAction : static_cast<int>(row - actionRateList.begin());
}

// Only looks ahead: the first reward stays unspent until an Invoke method gives it.
int RandomActions::GetAvailableActionIndex() const {
    const bool isFirstDue = firstRewardAction.weight > 0 && !IsFirstRewardSpent();
    const int index = isFirstDue ? ActionCount() : GetRandomActionListIndex();
    LogInfo("GetAvailableActionIndex {} --> Time  {}", index, GameTimeText());
    return index;
}

void RandomActions::InvokeRandomAction() {
    // The weight is cleared even if the stored mark then refuses the reward, so later calls go
    // straight to the draw.
    if (std::exchange(firstRewardAction.weight, 0) > 0 && !IsFirstRewardSpent()) {
        GiveFirstReward();
        return;
    }

    const int index = GetRandomActionListIndex();
    LogInfo("Random Action Index {} --> Time  {}", index, GameTimeText());
    if (index == noAction)
        LogError("Null Action");
    else
        actionList[index].action.Raise();
}

void RandomActions::InvokeTargetAction(int actionIndex) {
    if (actionIndex < 0 || actionIndex > ActionCount()) {
        LogError("unavailable index {} --> Use InvokeRandomAction", actionIndex);
        InvokeRandomAction();
    } else if (actionIndex == ActionCount()) {
        if (IsFirstRewardSpent())
            LogError("First Reward Action is unavailable now");
        GiveFirstReward();
    } else {
        LogInfo("InvokeTargetAction Index {} --> Time  {}", actionIndex, GameTimeText());
        const Event<>& action = actionList[actionIndex].action;
        action.Listeners().empty() ? LogError("Null Action") : action.Raise();
    }
}

// Weights 1 and 3 are first laid end to end as 0 to 1 and 1 to 4, then divided by their total of 4
// into 0 to 0.25 and 0.25 to 1.
void RandomActions::ShareOutRange() {
    actionRateList.clear();
    float total = 0;
    for (const ActionConfigure& entry : actionList) {
        actionRateList.emplace_back(total, total + entry.weight, entry.weight);
        total += entry.weight;
    }

    if (total > 0)
        for (Vec3& share : actionRateList)
            share /= total;
}

// Without onlyFirstRandomReward the stored mark is ignored, and the cleared weight alone keeps the
// reward from being offered again.
bool RandomActions::IsFirstRewardSpent() const {
    return onlyFirstRandomReward && StoredSettings::Int(firstRandomRewardPrefsKey) != 0;
}

// Clears the weight and stores the mark before raising the action, so that a listener which asks
// for another action already finds the reward used up.
void RandomActions::GiveFirstReward() {
    firstRewardAction.weight = 0;
    StoredSettings::SetInt(firstRandomRewardPrefsKey, 1);
    firstRewardAction.action.Raise();
    LogInfo("{}", firstRandomRewardPrefsKey);
}
