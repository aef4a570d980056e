#pragma once

#include "engine/scene/scene.h"

namespace engine {
class Label;
}
class GetRewardAnim;

/// A reward panel: pays cash with a flight, counts its figures up, and goes. Its value labels hold plain integers, and
/// its multiplier labels "x" and an integer. Any of them may be none.
class RewardResponses : public engine::Component {
public:
    /// Carries the GetRewardAnim.
    engine::Ref<engine::SceneObject> cashAnim;
    engine::Ref<engine::Label> cashAnimText;
    /// The main value, its multiplier, and the total that rewards are added to.
    engine::Ref<engine::Label> TargetText;
    engine::Ref<engine::Label> TargetMultiText;
    engine::Ref<engine::Label> TargetTotalText;
    std::vector<engine::Ref<engine::Label>> additionTargetText;
    std::vector<engine::Ref<engine::Label>> additionMultiRatioText;

    static int GetValue(engine::Ref<engine::Label> label);
    static int GetValue(std::string_view text);
    static engine::Task DoAnim(engine::Ref<engine::Label> numberText, int from, int to, float time,
                               std::function<void()> callback);

    /// Pays when the flight ends.
    void CoinReward(int coin);
    /// Pays at once, and counts when the flight ends.
    void CoinReward_SingleCount(int count);
    /// Adds so many times each value to it, and gives the sum of what was added. Without `applyReward` it pays nothing
    /// and only shows the figures.
    int CoinReward_AdditionMulti2(int additionMulti, bool applyReward);
    int CoinReward_AdditionMulti(int additionMulti) { return CoinReward_AdditionMulti2(additionMulti, true); }

private:
    /// What a reward does to one value label.
    struct Raise {
        engine::Ref<engine::Label> label;
        int from = 0;
        int by = 0;
    };

    void OnFirstFrame() override;

    GetRewardAnim* Flight() const;
    /// `landed` runs only if there is a flight.
    void Fly(int amount, std::function<void()> landed);
    void TidyLabels();
    void RaiseMainValues(int reward, int rewardGain, int totalGain, bool counted);
    void Show(const Raise& raise, bool counted, std::function<void()> whenCounted = {});
    void ScaleMultipliers(int factor);

    DESCRIBE(RewardResponses, Component, cashAnim, cashAnimText, TargetText, TargetMultiText, TargetTotalText,
             additionTargetText, additionMultiRatioText, CoinReward, CoinReward_SingleCount, CoinReward_AdditionMulti)
};
