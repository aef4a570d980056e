#include "bake/sound/effects.h"

#include "bake/sound/contour.h"

#include <array>
#include <numbers>

using engine::Node;

namespace bake {
namespace {

/// What one sample gives at the three outlets of a filter.
struct Bands {
    float low, band, high;
};

/// A state-variable filter, which stays calm while its frequency sweeps.
void Filter(Samples& samples, const Node& effect, float Bands::*outlet) {
    constexpr size_t tuningInterval = 32; // samples
    const Contour frequency = effect.Entries().front().As<Contour>();
    const float damping = 1 / effect.Get("q", 0.707f);

    float slope = 0, bandState = 0, lowState = 0;
    for (size_t index = 0; index < samples.size(); ++index) {
        if (index % tuningInterval == 0)
            slope = std::tan(std::numbers::pi * std::min(frequency.At(SecondsAt(index)) / sampleRate, 0.49f));
        const float high =
            (samples[index] - (damping + slope) * bandState - lowState) / (1 + slope * (damping + slope));
        const float band = slope * high + bandState;
        const float low = slope * band + lowState;
        bandState = band + slope * high;
        lowState = low + slope * band;
        samples[index] = Bands{low, band * damping, high}.*outlet;
    }
}

/// Rounds the peaks off; the greater the amount, the rougher the sound.
void Drive(Samples& samples, float amount) {
    const float peak = Recording{{samples}}.Peak();
    for (float& sample : samples)
        sample = peak > 0 ? peak * std::tanh(amount * sample / peak) : 0;
}

/// The reflections of a street: echoes of unrelated lengths, each duller than the last.
void Room(Samples& samples, float wetness) {
    constexpr std::array echoTimes{0.0233f, 0.0297f, 0.0371f, 0.0411f, 0.0437f, 0.0533f}; // seconds
    constexpr float dyingTime = 0.7f;                                                     // seconds to lose 60 dB
    constexpr float brightness = 0.6f;

    const Samples dry = samples;
    for (const float echoTime : echoTimes) {
        const float feedback = FromDecibels(-60 * echoTime / dyingTime);
        Samples line(SamplesIn(echoTime));
        float echo = 0;
        for (size_t index = 0; index < dry.size(); ++index) {
            float& slot = line[index % line.size()];
            echo += (slot - echo) * brightness;
            slot = dry[index] + echo * feedback;
            samples[index] += echo * wetness / echoTimes.size();
        }
    }
}

void Apply(const Node& effect, Samples& samples) {
    if (effect.Entries().empty())
        effect.Fail("expected an effect");
    const Node& first = effect.Entries().front();
    const std::string& name = first.Key();
    effect.AllowKeys({name, "q"});

    if (name == "lowPass")
        Filter(samples, effect, &Bands::low);
    else if (name == "bandPass")
        Filter(samples, effect, &Bands::band);
    else if (name == "highPass")
        Filter(samples, effect, &Bands::high);
    else if (name == "drive")
        Drive(samples, first.As<float>());
    else if (name == "room")
        Room(samples, first.As<float>());
    else
        first.FailUnknown("effect", name, {"lowPass", "bandPass", "highPass", "drive", "room"});
}

} // namespace

void ApplyEffects(const Node& owner, Recording& recording, bool seamless) {
    const Node* effects = owner.Find("through");
    if (!effects)
        return;

    for (Samples& channel : recording.channels) {
        // A first pass leaves the effects in the state in which the loop's end will leave them.
        const Samples leadIn = seamless ? channel : Samples();
        channel.insert(channel.begin(), leadIn.begin(), leadIn.end());
        for (const Node& effect : effects->OneOrMore())
            Apply(effect, channel);
        channel.erase(channel.begin(), channel.begin() + leadIn.size());
    }
}

} // namespace bake
