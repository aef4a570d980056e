#pragma once

#include "engine/scene/scene.h"

namespace engine {
class Label;
}

/// A number that counts up or down to each new value.
class NumberShowWithAnim : public engine::Component {
public:
    engine::Ref<engine::Label> text;
    /// The value that it shows or counts towards.
    int money = 232;
    /// The next value is shown at once.
    bool firstEnter = true;
    /// False while it counts; a value offered then is ignored.
    bool FreshFlag = true;
    std::string changeSound = "GetReward";

    static engine::Task DoAnim(engine::Ref<engine::Label> numberText, int from, int to, float time,
                               std::function<void()> callback);
    static engine::Task WaitForRealSeconds(float time);

    void FreashCoins(int targetNumber);
    void StartUpdate();
    void StopUpdate();
    /// Runs while the component is enabled, to offer it values.
    virtual engine::Task DoUpdate();

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::TaskHandle updating;

    DESCRIBE(NumberShowWithAnim, Component, text, money, firstEnter, FreshFlag, changeSound, FreashCoins, StartUpdate,
             StopUpdate)
};

/// Keeps showing the player's cash.
class moneyShow : public NumberShowWithAnim {
public:
    enum class moneyType { money };
    BOOST_DESCRIBE_NESTED_ENUM(moneyType, money)

    moneyType _moneyType = moneyType::money;

    engine::Task DoUpdate() override;

    DESCRIBE(moneyShow, NumberShowWithAnim, _moneyType)
};
