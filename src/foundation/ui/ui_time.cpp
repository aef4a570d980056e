/*
 * Chooses a frame clock by the time scale, and waits by polling real time against a fixed end.
 */
#include "foundation/ui/ui_time.h"

#include "foundation/audio_time/time_manager.h"

using namespace engine;

float UiFrameTime() {
    return TimeManager::scale() != 0 ? Clock::FrameTime() : Clock::UnscaledFrameTime();
}

Task RealSeconds(float seconds) {
    const double end = Clock::RealTime() + seconds;
    while (Clock::RealTime() < end)
        co_await NextFrame();
}
