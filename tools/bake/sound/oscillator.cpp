/*
 * Sums the partials of a layer into one channel. For each partial, Oscillate keeps a phase from 0
 * to 1 and advances it by the share of a cycle that passes in one sample; ValueOf turns that phase
 * into the value of the wave. The sum is not scaled, so strong partials can take it beyond 1.
 */
#include "bake/sound/oscillator.h"

#include "bake/sound/contour.h"

#include <numbers>

using namespace engine;

namespace bake {
namespace {

BOOST_DEFINE_ENUM_CLASS(Wave, sine, saw, square, noise)

constexpr double fullTurn = 2 * std::numbers::pi;

/// A saw with its jump smoothed over two samples, as a sharp one would fold back into false tones.
double Saw(double phase, double step) {
    // Both distances are in samples and stop at 1, so the correction reaches one sample to either
    // side of the jump. The value passes through 0 there instead of leaping from 1 to -1.
    const double sinceJump = std::min(phase / step, 1.0);
    const double untilJump = std::min((1 - phase) / step, 1.0);
    return 2 * phase - 1 + (1 - sinceJump) * (1 - sinceJump) - (1 - untilJump) * (1 - untilJump);
}

double ValueOf(Wave wave, double phase, double step, Random& random) {
    switch (wave) {
    case Wave::sine:
        return std::sin(fullTurn * phase);
    case Wave::saw:
        return Saw(phase, step);
    case Wave::square:
        // Two saws half a cycle apart cancel each other's slope. At phase 0.25 this is -0.5 - 0.5
        // = -1, and at 0.75 it is 0.5 + 0.5 = 1.
        return Saw(phase, step) - Saw(std::fmod(phase + 0.5, 1), step);
    default:
        return random.Float(-1, 1);
    }
}

} // namespace

Recording Oscillate(const Node& layer, size_t length, float detune, Random& random) {
    const auto wave = layer["wave"].As<Wave>();
    const Contour pitch = wave == Wave::noise ? Contour() : layer["pitch"].As<Contour>();
    const Vec2 vibrato = layer.Get("vibrato", Vec2(0)); // Hz, and share of the pitch

    Samples samples(length);
    for (const Vec2 partial : layer.Get("partials", std::vector{Vec2(1)})) { // multiple of the pitch, and strength
        double phase = 0;
        for (size_t index = 0; index < length; ++index) {
            const float time = SecondsAt(index);
            const double wobble = 1 + vibrato.y * std::sin(fullTurn * vibrato.x * time);
            const double step = pitch.At(time) * detune * partial.x * wobble / sampleRate;
            samples[index] += partial.y * ValueOf(wave, phase, step, random);
            // Adding up the steps keeps the wave unbroken while the pitch moves. A phase worked
            // out from the time and the current pitch would jump.
            phase = std::fmod(phase + step, 1);
        }
    }
    return {{samples}};
}

} // namespace bake
