/*
 * Keeps the run's times in one record, which BeginFrame moves on. It also saves up scaled time for
 * physics, which TakePhysicsStep pays out in steps of 0.02 seconds, one for each call that returns
 * true. The calendar comes from a replaceable source of whole seconds.
 */
#include "engine/core/clock.h"

#include "engine/core/maths.h"
#include "engine/core/per_run.h"

#include <algorithm>
#include <ctime>
#include <string>

namespace engine {
namespace {

struct Clocks {
    float scale = 1;
    float frameTime = 0;
    float unscaledFrameTime = 0;
    double scaled = 0;
    double unscaled = 0;
    double real = 0;
    double owedToPhysics = 0;
    int frames = 0;
    std::function<int64_t()> wall = [] { return 0; };
    // The wall clock has whole seconds; real time counts the thousandths since it last turned one.
    int64_t wallSecond = 0;
    double realAtWallSecond = 0;
};

PerRun<Clocks> clocks;

} // namespace

LocalTime LocalTime::FromSeconds(int64_t seconds) {
    const std::time_t moment = seconds;
    std::tm parts{};
    // The seconds are local already, so they are split as if they were UTC; applying a time zone
    // would shift them a second time.
    gmtime_r(&moment, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,    parts.tm_hour,
            parts.tm_min,         parts.tm_sec,     parts.tm_yday + 1};
}

std::optional<int64_t> LocalTime::ParseSeconds(std::string_view text) {
    // strptime needs a terminated string, which a view does not promise.
    const std::string terminated(text);
    std::tm parts{};
    const char* end = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%S", &parts);
    if (!end || *end)
        return std::nullopt;

    // timegm carries a day that does not exist into the next month: 30 February 2027 becomes 2
    // March. The changed day gives it away.
    const int day = parts.tm_mday;
    const int64_t seconds = timegm(&parts);
    return parts.tm_mday == day ? std::optional(seconds) : std::nullopt;
}

int LocalTime::DaysInYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0) ? 366 : 365;
}

float Clock::FrameTime() {
    return clocks->frameTime;
}

float Clock::UnscaledFrameTime() {
    return clocks->unscaledFrameTime;
}

double Clock::ScaledTime() {
    return clocks->scaled;
}

double Clock::UnscaledTime() {
    return clocks->unscaled;
}

double Clock::RealTime() {
    return clocks->real;
}

int Clock::FrameCount() {
    return clocks->frames;
}

LocalTime Clock::Now() {
    return LocalTime::FromSeconds(clocks->wall());
}

int Clock::Millisecond() {
    const double elapsed = clocks->real - clocks->realAtWallSecond;
    // A frame may pass the full second before the wall clock is seen to turn, so the count waits
    // at 999.
    return std::clamp(static_cast<int>(elapsed * 1000), 0, 999);
}

float Clock::TimeScale() {
    return clocks->scale;
}

void Clock::SetTimeScale(float scale) {
    clocks->scale = std::max(0.0f, scale);
}

void Clock::SetWallClock(std::function<int64_t()> source) {
    clocks->wall = std::move(source);
}

void Clock::BeginFrame(double realSeconds) {
    Clocks& now = *clocks;
    // A frame of 0.5 seconds counts as 0.1 here but in full for real time. At scale 1 it therefore
    // adds five physics steps, not twenty-five.
    now.unscaledFrameTime = std::min(static_cast<float>(realSeconds), longestFrame);
    now.frameTime = now.unscaledFrameTime * now.scale;
    now.real += realSeconds;
    now.unscaled += now.unscaledFrameTime;
    now.scaled += now.frameTime;
    now.owedToPhysics += now.frameTime;
    ++now.frames;

    if (const int64_t second = now.wall(); second != now.wallSecond) {
        now.wallSecond = second;
        now.realAtWallSecond = now.real;
    }
}

bool Clock::TakePhysicsStep() {
    // At scale 0 no step is given out, even if a whole one is still owed from before.
    if (clocks->scale == 0 || clocks->owedToPhysics < physicsStep)
        return false;
    clocks->owedToPhysics -= physicsStep;
    return true;
}

float Clock::PhysicsStepShare() {
    return Saturate(static_cast<float>(clocks->owedToPhysics / physicsStep));
}

} // namespace engine
