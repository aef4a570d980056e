/*
 * Turns a score into stereo samples with FluidSynth. Each player gets the MIDI channel of its
 * index, and Seat gives that channel its instrument and mix before anything sounds. EventsOf
 * flattens the notes into one list in order of time, and Perform alternates between rendering up
 * to the next event and applying it. A note's timing thus comes from how much has been rendered
 * before it.
 */
#include "bake/sound/band.h"

#include <algorithm>
#include <fluidsynth.h>
#include <memory>

namespace bake {
namespace {

constexpr float ringingTime = 2.5f; // seconds
constexpr int drumBank = 128;
constexpr int volumeControl = 7;
constexpr int panControl = 10;
constexpr int reverbControl = 91;

/// A key going down, or with no velocity coming up.
struct KeyEvent {
    // The order of the fields is the order of sorting: by time, then by velocity. At one sample a
    // key thus comes up (0) before it goes down again; the other way round, the end of one note
    // would silence a repeat that starts there.
    size_t sample;
    int velocity, channel, key;

    auto operator<=>(const KeyEvent&) const = default;
};

std::vector<KeyEvent> EventsOf(const Score& score) {
    std::vector<KeyEvent> events;
    for (int channel = 0; channel < std::ssize(score.players); ++channel) {
        for (const Score::Note& note : score.players[channel].notes) {
            events.push_back({SamplesIn(note.start), note.velocity, channel, note.key});
            events.push_back({SamplesIn(note.start + note.length), 0, channel, note.key});
        }
    }
    std::ranges::sort(events);
    return events;
}

void Configure(fluid_settings_t* settings) {
    fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
    // The sound font is large, and a piece needs a small part of it.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setnum(settings, "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(settings, "synth.reverb.damp", 0.35);
    fluid_settings_setnum(settings, "synth.reverb.width", 0.9);
}

void Seat(fluid_synth_t* synth, int font, int channel, const Score::Player& player) {
    const bool drums = player.instrument == Score::drumKit;
    // A score counts instruments from 1, the synth from 0. The call also fails for a channel
    // beyond those that the synth has.
    if (fluid_synth_program_select(synth, channel, font, drums ? drumBank : 0, drums ? 0 : player.instrument - 1) != 0)
        throw std::runtime_error("there is no instrument or no room for the player " + player.name);
    fluid_synth_cc(synth, channel, volumeControl, player.volume);
    // A pan of -1, 0 or 1 gives 1, 64 or 127.
    fluid_synth_cc(synth, channel, panControl, std::lround(64 + 63 * player.pan));
    fluid_synth_cc(synth, channel, reverbControl, player.reverb);
}

} // namespace

Recording Perform(const Score& score) {
    using Settings = std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)>;
    using Synth = std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)>;
    // The synth uses the settings, so they are declared first and therefore freed last.
    const Settings settings(new_fluid_settings(), delete_fluid_settings);
    Configure(settings.get());
    const Synth synth(new_fluid_synth(settings.get()), delete_fluid_synth);

    const int font = fluid_synth_sfload(synth.get(), SOUND_FONT, false);
    if (font == FLUID_FAILED)
        throw std::runtime_error(SOUND_FONT " cannot be read");
    for (int channel = 0; channel < std::ssize(score.players); ++channel)
        Seat(synth.get(), font, channel, score.players[channel]);

    Recording recording{std::vector(2, Samples(SamplesIn(score.length + ringingTime)))};
    size_t played = 0;
    const auto playUntil = [&](size_t sample) {
        // The events are sorted, so `sample` does not fall below `played`, which would wrap the
        // unsigned count. An event past the end renders up to the end and no further.
        const size_t count = std::min(sample, recording.Length()) - played;
        fluid_synth_write_float(synth.get(), count, recording.channels[0].data(), played, 1,
                                recording.channels[1].data(), played, 1);
        played += count;
    };
    for (const KeyEvent& event : EventsOf(score)) {
        playUntil(event.sample);
        fluid_synth_noteon(synth.get(), event.channel, event.key, event.velocity);
    }
    playUntil(recording.Length());
    return recording;
}

} // namespace bake
