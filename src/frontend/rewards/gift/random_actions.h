#pragma once

#include "engine/scene/scene.h"

namespace engine {
class Label;
}
class GetRewardAnim;

/// Draws one of several actions in proportion to their weights, after a first reward if there is one.
class RandomActions : public engine::Component {
public:
    struct ActionConfigure {
        ActionConfigure() = default;
        /// The call, which may be empty, ends with its owner.
        ActionConfigure(engine::Entity* owner, std::function<void()> call, float weight);

        float weight = 0;
        engine::Event<> action;

        DESCRIBE_RECORD(ActionConfigure, weight, action)
    };

    static constexpr int noAction = -1;

    /// The first reward is given once an installation, as opposed to once in each life of the component.
    bool onlyFirstRandomReward = true;
    std::string firstRandomRewardPrefsKey = "firstRandomReward";
    /// Offered while its weight is above 0.
    ActionConfigure firstRewardAction;
    std::vector<ActionConfigure> actionList;
    /// The start, end and width of each action's share of the range from 0 to 1.
    std::vector<engine::Vec3> actionRateList;

    static void PlayRewardAnim(int count, engine::Ref<engine::Label> rewardValueText, engine::Ref<GetRewardAnim> anim,
                               std::function<void()> callback);

    void SetActionList(std::vector<ActionConfigure> actions);
    void AddActionList(engine::Entity* owner, std::function<void()> call, float weight);

    int GetRandomActionListIndex() const;
    /// The number of actions stands for the first reward, here and in InvokeTargetAction.
    int GetAvailableActionIndex() const;
    virtual void InvokeRandomAction();
    virtual void InvokeTargetAction(int actionIndex);

protected:
    void OnFirstFrame() override { ShareOutRange(); }

private:
    int ActionCount() const { return static_cast<int>(actionList.size()); }
    void ShareOutRange();
    bool IsFirstRewardSpent() const;
    void GiveFirstReward();

    DESCRIBE(RandomActions, Component, onlyFirstRandomReward, firstRandomRewardPrefsKey, firstRewardAction, actionList,
             actionRateList, InvokeRandomAction, InvokeTargetAction)
};

/// What the flying gift may hold.
class FlyRewards : public RandomActions {
    DESCRIBE(FlyRewards, RandomActions)
};
