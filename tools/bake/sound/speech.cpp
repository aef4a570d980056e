/*
 * Has eSpeak NG say a layer's words and returns them at sampleRate. Speak starts the engine
 * through SpeechRate and registers Collect before synthesis; as the output is synchronous,
 * `spoken` is complete when espeak_Synth returns. Resample then reads it at the pace of the
 * `speed` contour, which changes pitch and length together. The engine's settings are global to
 * the process, so Speak sets voice, rate, pitch and range anew each time.
 */
#include "bake/sound/speech.h"

#include "bake/sound/contour.h"

#include <espeak-ng/speak_lib.h>

using engine::Node;

namespace bake {
namespace {

int Collect(short* samples, int count, espeak_EVENT* events) {
    auto& spoken = *static_cast<Samples*>(events->user_data);
    for (int index = 0; index < count; ++index)
        spoken.push_back(samples[index] / 32768.0f);
    return 0;
}

/// Starts the speaker at the first call.
int SpeechRate() {
    static const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    return rate;
}

/// A cubic through the four samples around a position.
float SampleAt(const Samples& samples, double position) {
    // Reads from one sample before the position to two after it, so Resample starts at 1 and stops
    // two short of the end.
    const float* at = &samples[static_cast<size_t>(position)];
    const float t = position - std::floor(position);
    const float bend = 2 * at[-1] - 5 * at[0] + 4 * at[1] - at[2] + t * (3 * (at[0] - at[1]) + at[2] - at[-1]);
    return at[0] + t / 2 * (at[1] - at[-1] + t * bend);
}

/// Played faster, a grown-up's voice becomes a child's.
Samples Resample(const Samples& spoken, const Contour& speed) {
    Samples samples;
    for (double position = 1; position + 2 < spoken.size();) {
        samples.push_back(SampleAt(spoken, position));
        // The floor of 0.1 keeps the position advancing even where the contour is zero or
        // negative.
        position += std::max(speed.At(SecondsAt(samples.size())), 0.1f) * SpeechRate() / sampleRate;
    }
    return samples;
}

} // namespace

Recording Speak(const Node& layer) {
    const Node& voice = layer["voice"];
    if (SpeechRate() <= 0 || espeak_SetVoiceByName(voice.Text().c_str()) != EE_OK)
        voice.Fail("eSpeak NG has no such voice");
    espeak_SetSynthCallback(Collect);
    espeak_SetParameter(espeakRATE, layer.Get("wordsPerMinute", 165), 0);
    espeak_SetParameter(espeakPITCH, layer.Get("tone", 50), 0);
    espeak_SetParameter(espeakRANGE, layer.Get("liveliness", 80), 0);

    Samples spoken;
    const std::string& words = layer["say"].Text();
    espeak_Synth(words.c_str(), words.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8 | espeakPHONEMES, nullptr,
                 &spoken);
    return {{Resample(spoken, layer.Get("speed", Contour(1)))}};
}

} // namespace bake
