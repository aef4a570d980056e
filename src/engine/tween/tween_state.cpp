/*
 * Carries out a tween: waits out the delay, turns time into a pass and a share, and those into a
 * progress for the motion. A sequence first plays its steps live, each handing its left-over time
 * to the next; JoinSteps then makes them a single motion, so that further passes run like those of
 * any other tween.
 */
#include "engine/tween/tween_state.h"

#include "engine/scene/running/hooks.h"

#include <cmath>

namespace engine {
namespace {

/// Keeps the rounding of frame times from costing a whole frame.
constexpr double slack = 1e-6; // seconds

} // namespace

std::optional<double> TweenState::Advance(double frameTime) {
    if (!IsRunning())
        return frameTime;

    elapsed += frameTime;
    if (elapsed + slack < delay)
        return std::nullopt;

    const double playTime = std::max(elapsed - delay, 0.0);
    const bool playsSteps = !steps.empty() && !begin;
    // In the update in which the delay ends, the steps get only the time after it: 0.05 of a 0.1
    // second frame if the delay ran out halfway.
    auto leftOver = playsSteps ? AdvanceSteps(std::min(frameTime, playTime)) : AdvancePasses(playTime);
    if (playsSteps && leftOver) {
        JoinSteps();
        // A step's callback may have stopped the sequence meanwhile.
        if (passes != 1 && IsRunning())
            leftOver = AdvancePasses(playTime);
    }
    if (leftOver)
        Complete();
    return leftOver;
}

void TweenState::Finish() {
    if (!IsRunning())
        return;

    for (size_t index = 0; index < steps.size(); ++index)
        steps[index]->Finish();
    if (!steps.empty())
        JoinSteps();
    if (steps.empty() || passes != 1)
        Show(std::max(passes, 1) - 1, 1);
    Complete();
}

void TweenState::Stop() {
    ended = true;
    for (const auto& step : steps)
        step->Stop();
}

std::optional<double> TweenState::AdvanceSteps(double frameTime) {
    std::optional<double> leftOver = frameTime;
    for (size_t index = 0; leftOver && index < steps.size(); ++index)
        leftOver = steps[index]->Advance(*leftOver);
    return leftOver;
}

void TweenState::JoinSteps() {
    std::erase_if(steps, [](const auto& step) { return !step->completed; });
    seconds = 0;
    for (const auto& step : steps)
        seconds += static_cast<float>(step->Length());

    ease = Ease::Linear;
    begin = [this](bool) { return [this](float progress) { ShowStepsAt(progress * seconds); }; };
}

void TweenState::ShowStepsAt(double playTime) {
    // Several steps may move the same value, so all are undone before those that have begun are done again.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        (*step)->Show(0, 0);

    for (const auto& step : steps) {
        if (playTime + slack < step->delay)
            return;
        // Advance would pass over these ended steps; this only shows them again, without
        // completing them twice. With steps of 1 and 2 seconds, a time of 1.5 shows the first at
        // its end and the second at 0.5 / 2 = 0.25.
        step->AdvancePasses(std::max(playTime - step->delay, 0.0));
        playTime -= step->Length();
    }
}

std::optional<double> TweenState::AdvancePasses(double playTime) {
    const int count = std::max(passes, 1);
    const double total = static_cast<double>(seconds) * count;
    if (seconds <= 0 || (passes >= 0 && playTime + slack >= total)) {
        Show(count - 1, 1);
        return passes >= 0 ? std::optional(std::max(playTime - total, 0.0)) : std::nullopt;
    }

    // With 0.5 seconds a pass, a play time of 1.2 gives 2.4: pass 2, counted from 0, at share 0.4.
    const double played = playTime / seconds;
    Show(Truncate(played), static_cast<float>(played - std::floor(played)));
    return std::nullopt;
}

void TweenState::Show(int pass, float share) {
    if (!begin || lifetime.IsOver())
        return;

    if (loopKind == LoopKind::BackAndForth && pass % 2 == 1)
        share = 1 - share;
    const float base = loopKind == LoopKind::Incremental ? static_cast<float>(pass) : 0;
    const float progress = base + (curve.keys.empty() ? Progress(ease, share) : curve.At(share));

    try {
        // Made once, at the first showing, so that the start value is not read before the delay
        // has ended and later passes reuse it.
        if (!motion)
            motion = begin(relative);
        motion(progress);
    } catch (const std::exception& failure) {
        ReportFailure(lifetime.Owner(), failure);
        begin = nullptr;
        Stop();
    }
}

void TweenState::Complete() {
    if (!IsRunning())
        return;

    // Set before the callback, so that a Finish or Stop from inside it does not complete the tween
    // again.
    ended = completed = true;
    if (completion && !listener.IsOver())
        Guarded(listener.Owner(), completion);
}

} // namespace engine
