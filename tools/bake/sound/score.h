#pragma once

#include "engine/core/node.h"

namespace bake {

/// A piece of music, as the notes that its players play.
struct Score {
    static constexpr int drumKit = -1;

    struct Note {
        float start = 0;  // seconds
        float length = 0; // seconds
        int key = 0;
        int velocity = 0; // up to 127
    };

    struct Player {
        std::string name;
        int instrument = 0; // its number in General MIDI's list, from 1; or drumKit
        int volume = 0;     // up to 127, as is the reverb
        int reverb = 0;
        float pan = 0;   // -1 left to 1 right
        int lowest = 0;  // the key from which it builds chords
        int shift = 0;   // semitones added to every note
        float hold = 0;  // the share of its written length for which a note sounds
        float strum = 0; // seconds between the notes of a chord
        std::vector<Note> notes;
    };

    std::vector<Player> players;
    float length = 0; // seconds
};

/// Reads the notation of docs/sound.md. Throws ContentError.
Score ReadScore(const engine::Node& source);

} // namespace bake
