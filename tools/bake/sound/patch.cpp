#include "bake/sound/patch.h"

#include "bake/sound/band.h"
#include "bake/sound/contour.h"
#include "bake/sound/effects.h"
#include "bake/sound/oscillator.h"
#include "bake/sound/speech.h"

using namespace engine;

namespace bake {
namespace {

constexpr float ceiling = -1.5f;        // decibels; leaves room for the peaks between samples
constexpr float ringingTime = 1;        // seconds left for the effects to die away
constexpr float decaysUntilSilent = 8;  // after which a struck layer has lost 70 dB
constexpr float defaultAttack = 0.002f; // seconds

/// When and how a layer sounds again.
struct Repeats {
    int count = 1;
    float every = 0;               // seconds
    float scatter = 0;             // the most seconds by which one comes late
    float detune = 0;              // the most by which its pitch is off, as a share
    float soften = 0;              // the most decibels by which it is softer
    Contour swell{1};              // strength over the sound's seconds
    std::vector<float> accents{1}; // strengths, taken in turn
};

void ReadValue(const Node& node, Repeats& repeats) {
    node.AllowKeys({"count", "every", "scatter", "detune", "soften", "swell", "accents"});
    repeats = {node["count"].As<int>(),
               node.Get("every", 0.0f),
               node.Get("scatter", 0.0f),
               node.Get("detune", 0.0f),
               node.Get("soften", 0.0f),
               node.Get("swell", repeats.swell),
               node.Get("accents", repeats.accents)};
    if (repeats.accents.empty())
        node.Fail("the accents are empty");
}

/// Holds the mix of one patch while its layers are added.
class Studio {
public:
    explicit Studio(const Node& patch) : patch(patch), loopLength(SamplesIn(patch.Get("loop", 0.0f))) {}

    Recording Render() {
        patch.AllowKeys({"loudness", "loop", "layers", "through"});
        for (const Node& layer : patch["layers"].Items())
            AddLayer(layer);
        Finish();
        return std::move(mix);
    }

private:
    void AddLayer(const Node& layer) {
        layer.AllowKeys({"wave", "pitch", "partials", "vibrato", "say", "voice", "wordsPerMinute", "tone", "liveliness",
                         "speed", "score", "through", "envelope", "attack", "decay", "start", "gain", "repeat"});
        const Repeats repeats = layer.Get("repeat", Repeats());
        for (int turn = 0; turn < repeats.count; ++turn) {
            const float start = layer.Get("start", 0.0f) + turn * repeats.every + random.Float(0, repeats.scatter);
            const float decibels = layer.Get("gain", 0.0f) - random.Float(0, repeats.soften);
            const float strength = repeats.accents[turn % repeats.accents.size()] * repeats.swell.At(start);
            const Recording take = Take(layer, 1 + random.Float(-repeats.detune, repeats.detune));
            mix.Mix(take, SamplesIn(start), FromDecibels(decibels) * strength);
        }
    }

    /// Every take peaks at 1 before its envelope, so that the gains of a patch can be compared.
    Recording Take(const Node& layer, float detune) {
        Recording take = layer.Find("say")     ? Speak(layer)
                         : layer.Find("score") ? Perform(ReadScore(layer["score"]))
                                               : Oscillate(layer, LengthOf(layer), detune, random);
        ApplyEffects(layer, take, take.Length() == loopLength);
        if (const float peak = take.Peak(); peak > 0)
            take.Amplify(1 / peak);
        Shape(layer, take);
        return take;
    }

    /// A wave lasts as long as it can be heard; one without an end fills the loop.
    size_t LengthOf(const Node& layer) const {
        if (const Node* envelope = layer.Find("envelope"); envelope && envelope->IsList())
            return SamplesIn(envelope->As<Contour>().keys.back().x);
        if (const Node* decay = layer.Find("decay"))
            return SamplesIn(layer.Get("attack", defaultAttack) + decay->As<float>() * decaysUntilSilent);
        if (loopLength == 0)
            layer.Fail("a wave needs an envelope or a decay, unless the sound is a loop");
        return loopLength;
    }

    static void Shape(const Node& layer, Recording& take) {
        const Contour envelope = layer.Get("envelope", Contour(1));
        const float attack = layer.Get("attack", defaultAttack);
        const float decay = layer.Get("decay", 0.0f);
        for (size_t index = 0; index < take.Length(); ++index) {
            const float time = SecondsAt(index);
            const float struck = decay <= 0 ? 1 : time < attack ? time / attack : std::exp((attack - time) / decay);
            for (Samples& channel : take.channels)
                channel[index] *= envelope.At(time) * struck;
        }
    }

    void Finish() {
        const bool isLoop = loopLength > 0;
        mix.WrapAround(isLoop ? loopLength : mix.Length() + SamplesIn(ringingTime));
        ApplyEffects(patch, mix, isLoop);
        if (mix.Peak() == 0)
            patch.Fail("the sound is silent");
        if (!isLoop)
            mix.Trim();

        const float wanted = FromDecibels(patch["loudness"].As<float>());
        mix.Amplify(std::min(wanted / mix.Loudness(), FromDecibels(ceiling) / mix.Peak()));
    }

    const Node& patch;
    size_t loopLength; // samples; 0 for a sound that plays once
    Recording mix{{Samples()}};
    Random random;
};

} // namespace

Recording RenderPatch(const Node& patch) {
    return Studio(patch).Render();
}

} // namespace bake
