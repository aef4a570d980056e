#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

/// The three places between which a named tween moves its property.
enum class TweenPose { ShowStart, ShowTarget, Hide };

/// What a named tween animates, whatever its type. It is made for one use and not kept.
struct AnimatedProperty {
    /// The component on which the tweens run. None when the object lacks it, and then nothing else is set.
    const engine::Component* target = nullptr;

    std::function<void(TweenPose)> putAt;
    std::function<engine::Tween(TweenPose, float seconds)> moveTo;
    /// Makes the present value that pose.
    std::function<void(TweenPose)> capture;
};

/// The fields that hold one kind's poses.
template <class Value>
struct PoseFields {
    Value& showStart;
    Value& showTarget;
    Value& hide;

    Value& operator[](TweenPose pose) const {
        return pose == TweenPose::ShowStart ? showStart : pose == TweenPose::ShowTarget ? showTarget : hide;
    }
};

template <class Value, class Getter, class Setter>
AnimatedProperty Animate(const engine::Component& target, PoseFields<Value> poses, Getter get, Setter set) {
    return {
        .target = &target,
        .putAt = [=](TweenPose pose) { set(poses[pose]); },
        .moveTo = [=, &target](TweenPose pose,
                               float seconds) { return TweenValue(target, get, set, poses[pose], seconds); },
        .capture = [=](TweenPose pose) { poses[pose] = get(); },
    };
}

/// A field of a component that may be missing.
template <class Value, class Target, class Owner>
AnimatedProperty AnimateField(Target* target, Value Owner::*field, PoseFields<Value> poses) {
    if (!target)
        return {};
    return Animate(
        *target, poses, [=] { return target->*field; }, [=](Value value) { target->*field = value; });
}

/// A getter and a setter of a component that may be missing. Its tweens run on the object's transform.
template <class Value, class Part>
AnimatedProperty AnimatePlacement(Part* part, Value (Part::*get)() const, void (Part::*set)(Value),
                                  PoseFields<Value> poses) {
    if (!part)
        return {};
    const engine::Ref<Part> kept = part;
    return Animate(
        part->Pose(), poses, [=] { return (*kept.*get)(); }, [=](Value value) { (*kept.*set)(value); });
}
