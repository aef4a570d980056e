/*
 * Turns the names of notes and chords into MIDI keys. TakeLetter reads the letter that opens
 * either kind of name and leaves the rest for ParseKey or Chord::Parse to read. A chord holds
 * pitches without an octave, and FirstFrom places them on the keyboard from the lowest key that
 * the caller gives. A name that does not parse gives no value.
 */
#include "bake/sound/harmony.h"

#include "engine/core/text.h"

#include <algorithm>
#include <map>

namespace bake {
namespace {

const std::map<std::string_view, std::vector<int>> chordKinds = {
    {"", {0, 4, 7}},         {"m", {0, 3, 7}},        {"sus", {0, 5, 7}},    {"6", {0, 4, 7, 9}},
    {"m6", {0, 3, 7, 9}},    {"7", {0, 4, 7, 10}},    {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
    {"7sus", {0, 5, 7, 10}}, {"m7b5", {0, 3, 6, 10}}, {"dim", {0, 3, 6, 9}},
};

/// Takes a letter, with its sharp or flat, off the front of a name. Gives semitones above C.
std::optional<int> TakeLetter(std::string_view& name) {
    // The place in the string is the number of semitones: C is 0, E 4, F 5 and B 11. The
    // underscores hold the places of the black keys, so they are refused as letters.
    const size_t letter = name.empty() ? name.npos : std::string_view("C_D_EF_G_A_B").find(name.front());
    if (letter == name.npos || name.front() == '_')
        return std::nullopt;

    name.remove_prefix(1);
    const int accidental = name.starts_with('#') - name.starts_with('b');
    name.remove_prefix(accidental != 0);
    return static_cast<int>(letter) + accidental;
}

int FirstFrom(int lowest, int semitonesAboveC) {
    // A negative number has a negative remainder, hence the added octave. With 55 as the lowest
    // key and C (0), -55 % 12 is -7, which becomes 5 and gives key 60.
    return lowest + ((semitonesAboveC - lowest) % octave + octave) % octave;
}

} // namespace

std::optional<int> ParseKey(std::string_view name) {
    const std::optional<int> letter = TakeLetter(name);
    const std::optional<int> number = engine::ParseInt(name);
    if (!letter || !number || *number < 0 || *number > 8)
        return std::nullopt;
    return (*number + 1) * octave + *letter;
}

std::optional<Chord> Chord::Parse(std::string_view name) {
    std::vector<std::string_view> halves = engine::Split(name, '/');
    const std::optional<int> root = TakeLetter(halves.front());
    const std::optional<int> bass = halves.size() > 1 ? TakeLetter(halves.back()) : root;
    // TakeLetter has already cut off the root, so "Am7" is looked up as "m7".
    const auto kind = chordKinds.find(halves.front());
    if (!root || !bass || kind == chordKinds.end())
        return std::nullopt;

    Chord chord;
    chord.root = *root;
    chord.bass = *bass;
    chord.intervals = kind->second;
    return chord;
}

std::optional<int> Chord::Degree(int degree, int lowest) const {
    const int base = FirstFrom(lowest, root);
    switch (degree) {
    case 1:
        return FirstFrom(lowest, bass);
    case 3:
        return base + intervals[1];
    case 5:
        return base + intervals[2];
    case 6:
        return base + 9;
    case 7:
        // A chord of three notes gives the octave instead, and a sixth chord its sixth.
        return base + (intervals.size() > 3 ? intervals[3] : octave);
    case 8:
        return base + octave;
    case 10:
        return base + octave + intervals[1];
    default:
        return std::nullopt;
    }
}

std::vector<int> Chord::Voicing(int lowest) const {
    std::vector<int> keys;
    for (const int interval : intervals)
        keys.push_back(FirstFrom(lowest, root + interval));
    std::ranges::sort(keys);
    return keys;
}

} // namespace bake
