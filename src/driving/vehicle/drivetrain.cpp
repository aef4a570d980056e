#include "driving/vehicle/drivetrain.h"

using namespace engine;

namespace {

constexpr float step = Clock::physicsStep;
/// A gear is taken back only well below the speed at which it was left, or the box would hunt on a slope.
constexpr float shiftDownShare = 0.8f;
/// km/h below the top speed over which the governor takes the power away.
constexpr float governorRange = 1;
/// The share of its range to which the engine revs against a slipping clutch.
constexpr float slipRevs = 0.3f;
constexpr float rpmPerSecond = 3000;

} // namespace

float Drivetrain::Step(float throttle, bool reversing, float speed, float topSpeed) {
    shiftLeft = Approach(shiftLeft, 0, step);
    ChooseGear(reversing ? 0 : speed / topSpeed);

    const float limit = reversing ? reverseSpeed : topSpeed;
    const float gearLimit = reversing ? reverseSpeed : gears[gear] * topSpeed;
    load = shiftLeft > 0 ? 0 : throttle;
    const float revs = std::max(Saturate(speed / gearLimit) * topRpm, Blend(idleRpm, topRpm, slipRevs * load));
    rpm = Approach(rpm, revs, rpmPerSecond * step);

    const float governed = std::min(load, Saturate((limit - speed) / governorRange));
    return pull * governed * std::sqrt(gears.front() / gears[gear]);
}

void Drivetrain::StepStopped() {
    load = 0;
    rpm = Approach(rpm, 0, idleRpm * step);
}

void Drivetrain::ChooseGear(float speedShare) {
    if (Gear() < std::ssize(gears) && speedShare > gears[gear]) {
        ++gear;
        shiftLeft = shiftTime;
    } else if (gear > 0 && speedShare < gears[gear - 1] * shiftDownShare) {
        --gear;
    }
}
