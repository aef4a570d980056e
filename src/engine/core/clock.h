#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace engine {

/// A moment on the player's own clock and calendar.
struct LocalTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int dayOfYear = 1;

    /// Seconds count from the local midnight that began 1970.
    static LocalTime FromSeconds(int64_t seconds);
    /// The seconds of a text such as "2027-03-10T12:00:00".
    static std::optional<int64_t> ParseSeconds(std::string_view text);
    static int DaysInYear(int year);
};

/// The run's clocks, in seconds. Scaled time stands still during a pause; unscaled time does not; real time also counts
/// what a very long frame lost to the cap.
class Clock {
public:
    static constexpr float physicsStep = 0.02f;
    static constexpr float longestFrame = 0.1f;

    static float FrameTime();
    static float UnscaledFrameTime();
    static double ScaledTime();
    static double UnscaledTime();
    static double RealTime();
    static int FrameCount();
    static LocalTime Now();
    /// The thousandths of the wall clock's current second, 0 to 999, as real time has counted them.
    static int Millisecond();

    static float TimeScale();
    static void SetTimeScale(float scale);

    // For whoever drives the engine.

    /// The source gives the seconds of LocalTime.
    static void SetWallClock(std::function<int64_t()> source);
    static void BeginFrame(double realSeconds);
    /// True, and counted as done, while a physics step is due.
    static bool TakePhysicsStep();
    /// How far the frame lies between the last physics step and the next, from 0 to 1.
    static float PhysicsStepShare();
};

} // namespace engine
