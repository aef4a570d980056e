#pragma once

#include "engine/tween/tween.h"

#include <optional>

namespace engine {

/// An entity that something ends with, or none for something that lasts.
class Lifetime {
public:
    Lifetime(const Entity* owner = nullptr) : id(owner ? owner->Id() : EntityId{}) {}

    const Entity* Owner() const { return Entity::WithId(id); }
    bool IsOver() const { return id != EntityId{} && !Owner(); }

private:
    EntityId id;
};

/// What a Tween names: a motion, a sequence, or a bare wait.
struct TweenState {
    bool IsRunning() const { return !ended && !lifetime.IsOver(); }
    bool HasEnded() const { return ended; }
    /// Gives the seconds that were left over after its end; none while it goes on.
    std::optional<double> Advance(double frameTime);
    void Finish();
    void Stop();

    EntityId target;
    Lifetime lifetime;
    Tween::Beginning begin;
    std::vector<std::shared_ptr<TweenState>> steps;
    /// A sequence advances it.
    bool isStep = false;

    float delay = 0;   // seconds
    float seconds = 0; // of one pass
    int passes = 1;
    LoopKind loopKind = LoopKind::Restart;
    Ease ease = Ease::QuadOut;
    Curve curve;
    bool unscaled = false;
    bool relative = false;

    Lifetime listener;
    std::function<void()> completion;

private:
    std::optional<double> AdvanceSteps(double frameTime);
    /// Turns the steps that have been played into one motion, which further passes can show at any point.
    void JoinSteps();
    void ShowStepsAt(double playTime);
    /// In seconds, with its delay and all its passes.
    double Length() const { return delay + static_cast<double>(seconds) * std::max(passes, 1); }
    std::optional<double> AdvancePasses(double playTime);
    void Show(int pass, float share);
    void Complete();

    Tween::Motion motion;
    double elapsed = 0;
    bool ended = false;
    bool completed = false;
};

} // namespace engine
