#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Each shape is given in its "In" form; the other two are made from it by mirroring.

float Sine(float t) {
    return 1 - std::cos(t * pi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Back(float t) {
    constexpr float pull = 1.70158f; // overshoots by a tenth
    return t * t * ((pull + 1) * t - pull);
}

float Elastic(float t) {
    constexpr float period = 0.3f;
    return Expo(t) * std::cos((t - 1) * 2 * pi / period);
}

/// Three hops, each twice as long as the one before, and the rising half of a fourth.
float Bounce(float t) {
    constexpr float lastRise = 1 / 2.75f;
    float begin = 0;
    float halfWidth = lastRise / 8;
    while (t > begin + 2 * halfWidth) {
        begin += 2 * halfWidth;
        halfWidth *= 2;
    }
    return (Quad(halfWidth) - Quad(t - begin - halfWidth)) / Quad(lastRise);
}

// Both in the order of Ease.
constexpr std::array shapes{Sine, Quad, Cubic, Expo, Back, Elastic, Bounce};
enum Form { In, Out, InOut, FormCount };

} // namespace

float Progress(Ease ease, float share) {
    if (ease == Ease::Linear || share == 0 || share == 1)
        return share;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::SineIn);
    const auto shape = shapes[index / FormCount];
    switch (index % FormCount) {
    case In:
        return shape(share);
    case Out:
        return 1 - shape(1 - share);
    default:
        return share < 0.5f ? shape(2 * share) / 2 : 1 - shape(2 - 2 * share) / 2;
    }
}

} // namespace engine
