#pragma once

#include "engine/tween/ease.h"
#include "foundation/ui/final_position.h"

namespace engine {
class Label;
}

/// Makes a text such as "+100" rise, fly into the counter that the reward goes to, and fade there, also in a pause.
class GetRewardAnim : public engine::Component {
public:
    FinalPosition::PositionType finalPositionType = FinalPosition::PositionType::Money;
    /// Each flight is made by a copy of it, under the same parent.
    engine::Ref<engine::Transform> targetText;
    float animTime = 2;        // seconds
    float moveUpDistance = 40; // in the world, so pixels on an overlay canvas
    /// The shares of the time that it rises and fades. It flies for the rest.
    float moveUpTimePecent = 0.5f;
    float disappearTimepesent = 0.1f;
    /// The ease of the flight.
    engine::Ease loopType = engine::Ease::ExpoOut;
    /// When false, the text fades where it rose.
    bool playAnim2 = true;

    /// Flies the text and then credits the reward; without an animation, at once. Any of the three may be none.
    static void PlayRewardAnim(std::string_view info, engine::Ref<engine::Label> rewardValueText,
                               engine::Ref<GetRewardAnim> anim, std::function<void()> rewardValueAction);
    static void PlayRewardAnim(int count, engine::Ref<engine::Label> rewardValueText, engine::Ref<GetRewardAnim> anim,
                               std::function<void()> rewardValueAction);
    static void InvokeAction(const std::function<void()>& callback);

    void PlayAnim();

private:
    void FlyToCounter(engine::SceneObject& text) const;
    void Fade(engine::SceneObject& text) const;

    DESCRIBE(GetRewardAnim, Component, finalPositionType, targetText, animTime, moveUpDistance, moveUpTimePecent,
             disappearTimepesent, loopType, playAnim2, PlayAnim)
};
