#pragma once

#include "engine/core/curve.h"
#include "engine/scene/ref.h"
#include "engine/tween/ease.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

struct TweenState;

/// Where each further pass begins: at the start again, on the way back, or where the last one ended.
enum class LoopKind { Restart, BackAndForth, Incremental };
BOOST_DESCRIBE_ENUM(LoopKind, Restart, BackAndForth, Incremental)

/// Names a motion over time. It may be dropped, or kept after the motion has ended; it then does nothing.
/// A tween first moves in the update after it is made, so its settings follow in a chain:
///     TweenScale(Pose(), Vec3(1), 0.3f).After(1).Eased(Ease::BackOut).Unscaled().Then(this, &Panel::OnShown);
/// Unless told otherwise it makes one pass, on scaled time, eased by QuadOut.
class Tween {
public:
    static constexpr int forever = -1;

    /// Writes the value at a progress: 0 at the start and 1 at the end, but also beyond them.
    using Motion = std::function<void(float progress)>;
    /// Called when the delay ends, to take the start value.
    using Beginning = std::function<Motion(bool relative)>;

    Tween() = default;
    /// The target is what is moved, and the id by which StopTweens finds it. The tween ends with its target.
    Tween(const Entity& target, float seconds, Beginning begin);

    /// A tween that runs others one after another. It ends with its target.
    static Tween Sequence(const Entity& target);
    /// Both add a step to a sequence, on whose clock it then runs. A step takes its start value and completes in the
    /// sequence's first pass; further passes only repeat the motion, and cannot be incremental.
    Tween Next(Tween step) const;
    Tween NextPause(float seconds) const;

    Tween After(float delaySeconds) const;
    Tween Passes(int count, LoopKind kind = LoopKind::Restart) const;
    Tween Eased(Ease ease) const;
    /// A curve without keys is linear.
    Tween Eased(Curve curve) const;
    Tween Unscaled(bool unscaled = true) const;
    /// The end value is an offset from the start value.
    Tween Relative(bool relative = true) const;

    /// Runs after the last pass, unless the owner has been destroyed. None is an owner that never is.
    Tween Then(const Entity* owner, std::function<void()> call) const;
    template <class Owner, class Base>
    Tween Then(Owner* owner, void (Base::*operation)()) const {
        return Then(owner, [=] { (owner->*operation)(); });
    }

    bool IsRunning() const;
    /// Leaves the value where it is, and does not complete.
    void Stop() const;
    /// Jumps to the end and completes, inside the call. An endless tween ends with its first pass.
    void Finish() const;

private:
    friend Tween CallAfter(const Entity*, float, std::function<void()>);

    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> state;
};

/// A delayed call, on scaled time unless `.Unscaled()` follows. It has no target, so StopTweens passes it by; it is
/// dropped when its owner, which may be none, has been destroyed.
Tween CallAfter(const Entity* owner, float seconds, std::function<void()> call);
template <class Owner, class Base>
Tween CallAfter(Owner* owner, float seconds, void (Base::*operation)()) {
    return CallAfter(owner, seconds, [=] { (owner->*operation)(); });
}

/// Neither completes what it stops.
void StopTweens(const Entity& target);
void StopAllTweens();

/// For the engine: moves every tween on by the frame's time, the oldest first.
void AdvanceTweens();

/// Tweens a number, a vector or a colour through a getter and a setter. The setter is called at every update.
template <class Value, class Getter, class Setter>
Tween TweenValue(const Entity& target, Getter get, Setter set, Value end, float seconds) {
    if constexpr (std::is_same_v<Value, Color>) {
        const auto getChannels = [=] { return get().ToVec4(); };
        const auto setChannels = [=](Vec4 channels) { set(Color::From(channels)); };
        return TweenValue(target, getChannels, setChannels, end.ToVec4(), seconds);
    } else {
        using Tweened = std::conditional_t<std::is_arithmetic_v<Value>, float, Value>;
        return Tween(target, seconds, [=](bool relative) -> Tween::Motion {
            const Tweened from = get();
            const Tweened to = relative ? from + Tweened(end) : Tweened(end);
            return [=](float progress) { set(progress == 1 ? to : from + (to - from) * progress); };
        });
    }
}

/// The same, through two operations of the target.
template <class Target, class Getter, class Setter, class Value>
Tween TweenProperty(Target& target, Getter get, Setter set, Value end, float seconds) {
    return TweenValue(target, std::bind_front(get, &target), std::bind_front(set, &target), end, seconds);
}

/// Tweens a field of the target.
template <class Value>
Tween TweenField(const Entity& target, Value& field, std::type_identity_t<Value> end, float seconds) {
    return TweenValue(
        target, [&field] { return field; }, [&field](Value value) { field = value; }, end, seconds);
}

} // namespace engine
