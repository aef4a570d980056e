#pragma once

#include "engine/animation/animation_set.h"
#include "engine/animation/reach.h"
#include "engine/scene/event.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Moves the named joints below its object through the states of an animation set. It never moves the object itself.
class Animator : public Component {
public:
    Asset<AnimationSet> animations;
    /// Empty for the state with which the animations start.
    std::string startState;
    float speed = 1;
    /// Goes on while the game is paused.
    bool unscaledTime = false;
    /// Raised each frame between posing the joints and reaching for the goals, which last for that frame.
    Event<> onGoalPass;

    /// Each begins its state afresh. An unknown name is logged and changes nothing.
    void Play(std::string_view state) { CrossFade(state, 0); }
    void CrossFade(std::string_view state, float seconds);
    void Trigger(std::string_view trigger);

    /// During a cross-fade, the state that it leads to.
    std::string CurrentState() const;
    bool IsIn(std::string_view state) const { return CurrentState() == state; }

    LimbGoal& Goal(Limb limb) { return goals[limb]; }

private:
    /// A joint's transform, and the pose in which it was authored.
    struct BoundJoint {
        Ref<Transform> pose;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    /// A state that shows; each covers those before it by its weight.
    struct Playing {
        std::string name;
        const AnimationSet::State* state;
        float fadeTime = 0; // seconds
        float time = 0;     // seconds since it began

        float Weight() const { return fadeTime > 0 ? Saturate(time / fadeTime) : 1; }
        JointPose PoseOf(size_t joint) const;
    };

    void OnCreate() override;
    void OnAfterFrame() override;
    BoundJoint Bind(const std::string& name) const;
    void Advance(float seconds);
    void PoseJoint(size_t index);
    void ReachForGoals();

    std::vector<BoundJoint> joints;
    std::vector<Playing> playing;
    std::map<Limb, LimbGoal> goals;

    DESCRIBE(Animator, Component, animations, startState, speed, unscaledTime, Play, Trigger, CurrentState)
};

} // namespace engine
