/*
 * Checks how a written score becomes timed notes and how a patch reaches its loudness. The helpers
 * wrap one section in a minimal score, read it and print the notes as text, so that a case fits on
 * one line.
 */
#include "bake/sound/patch.h"
#include "bake/sound/score.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

using namespace bake;
using engine::Node;

namespace {

/// A bar lasts two seconds.
std::vector<Score::Note> NotesOf(std::string_view section, float swing = 0.5f) {
    // Doubled braces are fmt's way to write a single one. The section stands on the fourth line,
    // which the error test relies on.
    const std::string score =
        fmt::format("tempo: 120\nswing: {}\nplayers: {{p: {{instrument: 1, lowest: C4, hold: 1}}}}\n"
                    "sections: {{a: {{{}}}}}\nform: [a]",
                    swing, section);
    return ReadScore(Node::Parse(score, "tune.yaml")).players.at(0).notes;
}

/// Each note as key@start+length.
std::string Played(std::string_view section, float swing = 0.5f) {
    std::string text;
    for (const Score::Note& note : NotesOf(section, swing))
        text += fmt::format("{}@{:.3g}+{:.3g} ", note.key, note.start, note.length);
    return text;
}

TEST(Score, PlaysWhatIsWritten) {
    // Four steps of 0.5 s fill the first bar. The dash holds Bb3 through the first half of the
    // next one: 0.5 + 1 = 1.5 s.
    EXPECT_EQ(Played("chords: C | C, p: C4 . F#4 Bb3 | - ."), "60@0+0.5 66@1+0.5 58@1.5+1.5 ");
    // The one bar of p is repeated under the second chord, where the bass and the third of G are
    // both B, key 71.
    EXPECT_EQ(Played("chords: Am | G/B, p: 1 3"), "69@0+1 72@1+1 71@2+1 71@3+1 ");
    EXPECT_EQ(Played("chords: F G7, p: x ."), "60@0+1 65@0+1 69@0+1 ");
    // Swing divides each pair of steps, 0.5 s long, into 0.375 and 0.125.
    EXPECT_EQ(Played("chords: C, p: C4 D4 . . . . . .", 0.75f), "60@0+0.375 62@0.375+0.125 ");
}

TEST(Score, SaysWhereItIsWrong) {
    for (const auto& [section, problem] : {std::pair{"chords: C, p: H4", "neither a note"},
                                           {"chords: Cfoo, p: x", "no known chord"},
                                           {"chords: C | C | C, p: 1 | 5", "2 bars"},
                                           {"chords: C, q: 1", "\"p\""}})
        EXPECT_THAT([&] { NotesOf(section); }, testing::ThrowsMessage<engine::ContentError>(testing::AllOf(
                                                   testing::HasSubstr("tune.yaml:4"), testing::HasSubstr(problem))));
}

TEST(Patch, ReachesItsLoudnessUnlessThatWouldClip) {
    const auto tone = [](int loudness) {
        return RenderPatch(
            Node::Parse(fmt::format("{{loudness: {}, loop: 1, layers: [{{wave: sine, pitch: 100}}]}}", loudness), ""));
    };
    // A sine's peak is the square root of 2 times its effective value, which is 0.1 at -20 dB. At
    // 0 dB the peak would be 1.41, so it is held at -1.5 dB.
    EXPECT_NEAR(tone(-20).Peak(), 0.1f * std::sqrt(2.0f), 0.001f);
    EXPECT_NEAR(tone(0).Peak(), FromDecibels(-1.5f), 0.001f);
}

} // namespace
