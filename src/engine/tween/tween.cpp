/*
 * Keeps the running tweens in one list that shares ownership of their states, while a Tween holds
 * only a weak reference. Settings and commands reach the state through With and do nothing once it
 * is gone. AdvanceTweens moves the listed tweens on and then drops those that have ended; steps
 * are in the list too, but their sequence advances them.
 */
#include "engine/tween/tween.h"

#include "engine/core/clock.h"
#include "engine/tween/tween_state.h"

namespace engine {
namespace {

/// The oldest first. Only AdvanceTweens takes entries out, so callbacks may add and stop tweens freely.
PerRun<std::vector<std::shared_ptr<TweenState>>> tweens;

std::shared_ptr<TweenState> AddTween(const Entity* owner, float seconds) {
    const auto added = tweens->emplace_back(std::make_shared<TweenState>());
    added->lifetime = owner;
    // A negative time counts as none, so the tween is at its end as soon as its delay is over.
    added->seconds = std::max(seconds, 0.0f);
    return added;
}

} // namespace

Tween::Tween(const Entity& target, float seconds, Beginning begin) {
    const auto added = AddTween(&target, seconds);
    // Kept apart from the lifetime: a delayed call may have an owner but has no target, which is
    // how StopTweens passes it by.
    added->target = target.Id();
    added->begin = std::move(begin);
    state = added;
}

template <class Change>
Tween Tween::With(Change change) const {
    if (const auto tween = state.lock())
        change(*tween);
    return *this;
}

Tween Tween::Sequence(const Entity& target) {
    // Without a beginning, the state plays its steps until JoinSteps gives it one.
    return Tween(target, 0, nullptr);
}

Tween Tween::Next(Tween step) const {
    return With([&](TweenState& sequence) {
        if (const auto added = step.state.lock()) {
            added->isStep = true;
            sequence.steps.push_back(added);
        }
    });
}

Tween Tween::NextPause(float seconds) const {
    return Next(Tween(AddTween(nullptr, seconds)));
}

Tween Tween::After(float delaySeconds) const {
    return With([=](TweenState& tween) { tween.delay = std::max(delaySeconds, 0.0f); });
}

Tween Tween::Passes(int count, LoopKind kind) const {
    return With([=](TweenState& tween) {
        tween.passes = count;
        tween.loopKind = kind;
    });
}

Tween Tween::Eased(Ease ease) const {
    return With([=](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::Eased(Curve curve) const {
    // Linear is what a curve without keys falls back on, in place of the default QuadOut.
    return Eased(Ease::Linear).With([&](TweenState& tween) { tween.curve = std::move(curve); });
}

Tween Tween::Unscaled(bool unscaled) const {
    return With([=](TweenState& tween) { tween.unscaled = unscaled; });
}

Tween Tween::Relative(bool relative) const {
    return With([=](TweenState& tween) { tween.relative = relative; });
}

Tween Tween::Then(const Entity* owner, std::function<void()> call) const {
    return With([&](TweenState& tween) {
        tween.listener = owner;
        tween.completion = std::move(call);
    });
}

bool Tween::IsRunning() const {
    const auto tween = state.lock();
    return tween && tween->IsRunning();
}

void Tween::Stop() const {
    With(std::mem_fn(&TweenState::Stop));
}

void Tween::Finish() const {
    With(std::mem_fn(&TweenState::Finish));
}

Tween CallAfter(const Entity* owner, float seconds, std::function<void()> call) {
    return Tween(AddTween(owner, seconds)).Then(owner, std::move(call));
}

void StopTweens(const Entity& target) {
    for (const auto& tween : *tweens)
        if (tween->target == target.Id())
            tween->Stop();
}

void StopAllTweens() {
    for (const auto& tween : *tweens)
        tween->Stop();
}

void AdvanceTweens() {
    // Callbacks may add tweens, which can move the list's storage, so this goes by index and not
    // by iterator. The count is taken beforehand, so new tweens wait for the next update.
    for (size_t index = 0, count = tweens->size(); index < count; ++index) {
        TweenState& tween = *(*tweens)[index];
        if (!tween.IsRunning())
            tween.Stop(); // a sequence whose target is gone takes its steps along
        else if (!tween.isStep)
            tween.Advance(tween.unscaled ? Clock::UnscaledFrameTime() : Clock::FrameTime());
    }
    // Only after the loop, as removal would shift the indices. A finished step survives in its
    // sequence, which may need it for further passes.
    std::erase_if(*tweens, [](const auto& tween) { return tween->HasEnded(); });
}

} // namespace engine
