#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Keys are MIDI's: one a semitone, with middle C ("C4") at 60.
namespace bake {

constexpr int octave = 12; // semitones

/// "C4", "F#3", "Bb5".
std::optional<int> ParseKey(std::string_view name);

/// A chord as a lead sheet writes it: "C", "Am7", "Bbmaj7", "G/B".
class Chord {
public:
    static std::optional<Chord> Parse(std::string_view name);

    /// The bass note (1), the third (3), fifth (5), sixth (6), seventh (7), octave (8) or tenth (10), counted from
    /// the root that lies in the octave from `lowest` up.
    std::optional<int> Degree(int degree, int lowest) const;
    /// All of its notes within the octave from `lowest` up, so that one chord moves little to reach the next.
    std::vector<int> Voicing(int lowest) const;

private:
    int root = 0; // semitones above C, as is the bass
    int bass = 0;
    std::vector<int> intervals;
};

} // namespace bake
