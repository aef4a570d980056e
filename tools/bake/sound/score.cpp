/*
 * Reads a score written as lines of words into notes with times in seconds. ScoreReader takes the
 * sections in the order of the form; in each, the chord line sets the number of bars, and the
 * players' lines are then cut into steps against it. Steps are measured in bars from the start of
 * the section, and TimeAt turns them into swung seconds from the start of the piece. The notes of
 * a player are stored voice by voice, so they are not in order of time.
 */
#include "bake/sound/score.h"

#include "bake/sound/harmony.h"
#include "engine/core/random.h"
#include "engine/core/text.h"

#include <algorithm>
#include <fmt/core.h>
#include <map>
#include <ranges>
#include <sstream>

using namespace engine;

namespace bake {
namespace {

// With the drift added, velocities stay between 53 and 114. They must not reach 0, which would
// mean a key coming up, nor pass MIDI's 127.
constexpr int softVelocity = 58;
constexpr int plainVelocity = 86;
constexpr int accentVelocity = 108;
constexpr int velocityDrift = 5; // nobody plays two notes alike

const std::map<std::string, int> drumKeys = {
    {"kick", 36},    {"rim", 37}, {"snare", 38}, {"clap", 39}, {"hat", 42},   {"pedal", 44},      {"lowTom", 45},
    {"openHat", 46}, {"tom", 48}, {"crash", 49}, {"ride", 51}, {"conga", 63}, {"tambourine", 54}, {"shaker", 70},
};

/// One word of a line, and the bars that it takes up.
struct Step {
    // Without its mark, if it had one, once TakeVelocity has seen it.
    std::string word;
    // Both ends are in bars from the start of the section: the second half of the second bar runs
    // from 1.5 to 2.
    double from = 0;
    double to = 0;
};

/// The words of a bar share it equally, and "-" lengthens the word before it. The line repeats to fill the bars.
std::vector<Step> ReadLine(const Node& line, int barCount) {
    const std::vector<std::string_view> bars = Split(line.Text(), '|');
    // A line of two bars plays twice in a section of four; one of three bars is refused.
    if (barCount % bars.size() != 0)
        line.Fail(fmt::format("{} bars do not go into the section's {}", bars.size(), barCount));

    std::vector<Step> steps;
    for (int bar = 0; bar < barCount; ++bar) {
        std::istringstream text{std::string(bars[bar % bars.size()])};
        const std::vector<std::string> words(std::istream_iterator<std::string>{text}, {});
        if (words.empty())
            line.Fail("a bar is empty");
        for (size_t index = 0; index < words.size(); ++index) {
            // The steps run on across bars, so a "-" that opens a bar lengthens the last word of
            // the bar before: in "C G | -", G lasts from 0.5 to 2. With no step before it, it
            // becomes one itself, as back() below needs one.
            if (words[index] != "-" || steps.empty())
                steps.push_back({words[index], bar + static_cast<double>(index) / words.size()});
            steps.back().to = bar + (index + 1.0) / words.size();
        }
    }
    // Rests go last. Were they dropped earlier, a "-" after a "." would lengthen the note before
    // the rest.
    std::erase_if(steps, [](const Step& step) { return step.word == "."; });
    return steps;
}

/// Takes the mark of a loud (!) or a soft (') note off the end of a word.
int TakeVelocity(std::string& word) {
    const int velocity = word.ends_with('!') ? accentVelocity : word.ends_with('\'') ? softVelocity : plainVelocity;
    if (velocity != plainVelocity)
        word.pop_back();
    return velocity;
}

Score::Player ReadPlayer(const Node& node) {
    node.AllowKeys({"instrument", "volume", "reverb", "pan", "lowest", "octave", "hold", "strum"});
    // This key bounds chords and degrees from below; notes that are written by name ignore it.
    const std::optional<int> lowest = ParseKey(node.Get<std::string>("lowest", "G3"));
    if (!lowest)
        node["lowest"].Fail("expected a note such as G3");
    // `shift` is in semitones and is added after the keys are chosen, so it moves them without
    // changing the voicing. `hold` is the share of its step for which a note sounds, and `strum`
    // the seconds between the keys of a chord.
    return {.name = node.Key(),
            .instrument = node["instrument"].Text() == "drums" ? Score::drumKit : node["instrument"].As<int>(),
            .volume = node.Get("volume", 100),
            .reverb = node.Get("reverb", 40),
            .pan = node.Get("pan", 0.0f),
            .lowest = *lowest,
            .shift = node.Get("octave", 0) * octave,
            .hold = node.Get("hold", 0.92f),
            .strum = node.Get("strum", 0.0f)};
}

/// Goes through the sections of a score in the order of its form, and hands each note to its player.
class ScoreReader {
public:
    explicit ScoreReader(const Node& source) : source(source) {
        source.AllowKeys({"tempo", "beats", "swing", "players", "sections", "form"});
        // From beats a minute to seconds a beat: 120 gives 0.5.
        beatTime = 60 / source["tempo"].As<float>();
        beatsPerBar = source.Get("beats", 4);
        swing = source.Get("swing", 0.5f);
    }

    Score Read() {
        // The players come first, as the sections look them up by name and add notes to them.
        for (const Node& player : source["players"].Entries())
            score.players.push_back(ReadPlayer(player));
        for (const Node& entry : source["form"].Items())
            AddSection(entry);
        // This empties the reader, so a reader serves for one call.
        return std::move(score);
    }

private:
    using Lines = std::map<std::string, const Node*>;

    /// "groove + tune" plays two sections at once; where both have a line for a player, the later one holds.
    Lines LinesOf(const Node& entry) const {
        // The pointers lead into the source, which must outlive the reading.
        Lines lines;
        for (const std::string_view name : Split(entry.Text(), '+'))
            for (const Node& line : source["sections"][Trim(name)].Entries())
                lines[line.Key()] = &line;
        return lines;
    }

    void AddSection(const Node& entry) {
        Lines lines = LinesOf(entry);
        // Taking the chords out leaves just the lines of players for the loop below, which would
        // otherwise look for a player called "chords".
        const auto chordEntry = lines.extract("chords");
        if (!chordEntry)
            entry.Fail("a section needs chords, which give its length");
        chordLine = chordEntry.mapped();
        barCount = Split(chordLine->Text(), '|').size();
        chords = ReadLine(*chordLine, barCount);

        for (const auto& [name, line] : lines) {
            Score::Player& player = PlayerOf(*line);
            // A map has a voice under each key, and that key names the drum. A list has voices
            // that sound together, and a single value is one voice.
            for (const Node& voice : line->IsMap() ? line->Entries() : line->OneOrMore())
                AddVoice(player, voice);
        }
        // This comes after the notes, because TimeAt counts from score.length, which until now is
        // where this section starts. At 120 beats a minute, four bars of four beats add 8 seconds.
        score.length = TimeAt(barCount);
    }

    Score::Player& PlayerOf(const Node& line) {
        const auto player = std::ranges::find(score.players, line.Key(), &Score::Player::name);
        if (player != score.players.end())
            return *player;
        const auto names = score.players | std::views::transform(&Score::Player::name);
        line.FailUnknown("player", line.Key(), {names.begin(), names.end()});
    }

    void AddVoice(Score::Player& player, const Node& voice) {
        for (Step& step : ReadLine(voice, barCount)) {
            // TakeVelocity also shortens the word, so it must run before KeysOf, which would not
            // know "5!" as a degree.
            const int velocity = TakeVelocity(step.word) + random.Int(-velocityDrift, velocityDrift + 1);
            // The length is taken between two swung times, so it follows the swing as well.
            const float length = (TimeAt(step.to) - TimeAt(step.from)) * player.hold;
            float start = TimeAt(step.from);
            for (const int key : KeysOf(step, player, voice)) {
                player.notes.push_back({start, length, key + player.shift, velocity});
                // Each further key starts later but keeps its length, so a strummed chord also
                // ends one key after another.
                start += player.strum;
            }
        }
    }

    std::vector<int> KeysOf(const Step& step, const Score::Player& player, const Node& voice) const {
        // For drums the word does not matter: whatever is neither a rest nor a "-" strikes the
        // drum that the voice is named after.
        if (player.instrument == Score::drumKit)
            return {DrumKey(voice)};
        if (step.word == "x")
            return ChordAt(step).Voicing(player.lowest);

        // A number is a degree of the chord, and other words must name a key, such as "F#3". A
        // number that Degree does not know, such as 4, fails below.
        const std::optional<int> degree = ParseInt(step.word);
        const std::optional<int> key = degree ? ChordAt(step).Degree(*degree, player.lowest) : ParseKey(step.word);
        if (!key)
            voice.Fail(fmt::format("\"{}\" is neither a note nor a degree of the chord", step.word));
        return {*key};
    }

    static int DrumKey(const Node& voice) {
        const auto names = std::views::keys(drumKeys);
        if (!drumKeys.contains(voice.Key()))
            voice.FailUnknown("drum", voice.Key(), {names.begin(), names.end()});
        return drumKeys.at(voice.Key());
    }

    Chord ChordAt(const Step& step) const {
        // The chords are in order, so the first one that ends after the step begins is the one to
        // use. A chord that ends just where the step begins is passed over. A step held across a
        // change keeps the chord of its beginning.
        const auto found = std::ranges::find_if(chords, [&](const Step& chord) { return chord.to > step.from; });
        const std::optional<Chord> chord = found == chords.end() ? std::nullopt : Chord::Parse(found->word);
        if (!chord)
            chordLine->Fail(fmt::format("bar {} has no known chord", static_cast<int>(step.from) + 1));
        return *chord;
    }

    /// Swing moves the middle of each beat to that share of it.
    float TimeAt(double bars) const {
        double beat = 0;
        const double share = std::modf(bars * beatsPerBar, &beat);
        // The two halves of a beat are stretched separately and meet at `swing`. With 0.6, a share
        // of 0.25 becomes 0.3, 0.5 becomes 0.6 and 0.75 becomes 0.8; with 0.5 nothing moves.
        const double swung = share < 0.5 ? 2 * share * swing : 1 - 2 * (1 - share) * (1 - swing);
        return score.length + (beat + swung) * beatTime;
    }

    const Node& source;
    float beatTime = 0; // seconds
    int beatsPerBar = 0;
    float swing = 0;
    // While reading, its length is also the start of the current section.
    Score score;
    Random random;

    // The section being read.
    const Node* chordLine = nullptr;
    // AddSection replaces these before it reads any voice, since ChordAt and ReadLine depend on
    // them.
    std::vector<Step> chords;
    int barCount = 0;
};

} // namespace

Score ReadScore(const Node& source) {
    return ScoreReader(source).Read();
}

} // namespace bake
