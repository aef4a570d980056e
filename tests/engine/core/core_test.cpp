/*
 * Checks the engine's small building blocks one by one: angles, number texts, smoothing,
 * alignment, characters, random numbers, dates and curves. The tests share no state, and most of
 * them aim at the edges of a range.
 */
#include "engine/core/clock.h"
#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/ui/layout/rect.h"

#include <gmock/gmock.h>
#include <set>

using namespace engine;

TEST(Angles, TurnAsADriverExpectsAndReadBackTheSame) {
    EXPECT_GT((FromAngles({0, 90, 0}) * forwardAxis).x, 0.99f);
    // A positive first angle looks down: 30 degrees give a y of -0.5.
    EXPECT_LT((FromAngles({30, 0, 0}) * forwardAxis).y, -0.49f);

    // Angles read back between 0 and 360, so -10 becomes 350. At 90 degrees of pitch, turn and
    // roll share an axis, and the roll reads as 0.
    const std::pair<Vec3, Vec3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, 200, -45}, {350, 200, 315}}, {{90, 40, 0}, {90, 40, 0}}};
    for (const auto& [given, read] : cases)
        EXPECT_LT(glm::distance(ToAngles(FromAngles(given)), read), 0.05f);
    // The short way, across zero.
    EXPECT_FLOAT_EQ(TurnBetween(350, 10), 20);
}

TEST(Numbers, PrintShortAndRoundHalvesToEven) {
    for (auto [number, text] : {std::pair{0.1f, "0.1"}, {2.0f, "2"}, {-0.0f, "0"}, {-12.5f, "-12.5"}})
        EXPECT_EQ(ToText(number), text);
    // Numbers too large stop at INT_MAX, and NAN becomes 0.
    for (auto [number, rounded] : {std::pair{0.5, 0}, {1.5, 2}, {2.5, 2}, {1e30, INT_MAX}, {NAN, 0}})
        EXPECT_EQ(RoundToInt(number), rounded);
    for (const char* junk : {"", "1,5", "+-1", "1 2"})
        EXPECT_FALSE(ParseFloat(junk)) << junk;
    EXPECT_EQ(ParseInt(" +12 "), 12);
}

TEST(Smoothing, SettlesWithoutOvershootAndHoldsStillForNoTime) {
    float speed = 0;
    float value = 0;
    int frames = 0;
    for (; std::abs(100 - value) > 0.1f && frames < 1000; ++frames) {
        const float before = value;
        value = SmoothTowards(value, 100, speed, 0.2f, 1 / 60.0f);
        // The value may neither turn back nor pass its target in any frame.
        ASSERT_GE(value, before);
        ASSERT_LE(value, 100);
    }
    EXPECT_NEAR(frames / 60.0, 0.95, 0.05);

    speed = 5;
    // Without time, or with negative time, both the value and the speed stay as they were.
    EXPECT_EQ(SmoothTowards(3, 9, speed, 0.2f, 0), 3);
    EXPECT_EQ(SmoothTowards(3, 9, speed, 0.2f, -1), 3);
    EXPECT_EQ(speed, 5);
    speed = 0;
    // The last argument limits the speed: 10 per second for 0.1 seconds allows a step of 1.
    EXPECT_LE(SmoothTowards(0, 600, speed, 0.2f, 0.1f, 10), 1.0f);
    speed = 0;
    // A smoothing time of zero arrives at once.
    EXPECT_EQ(SmoothTowards(0, 100, speed, 0, 1), 100);
}

TEST(Alignments, NumberTheNinePlacesRowByRowFromTheUpperLeft) {
    EXPECT_EQ(SpotOf(Alignment::UpperLeft).share, Vec2(0, 1));
    EXPECT_EQ(SpotOf(Alignment::UpperRight).share, Vec2(1, 1));
    EXPECT_EQ(SpotOf(Alignment::MiddleCenter).share, Vec2(0.5f, 0.5f));
    EXPECT_EQ(SpotOf(Alignment::LowerCenter).share, Vec2(0.5f, 0));
    // One past the nine valid numbers falls back to the middle.
    EXPECT_EQ(SpotOf(static_cast<Alignment>(9)).share, Vec2(0.5f, 0.5f));
}

TEST(Texts, CountCharactersNotBytes) {
    // Five characters in 13 bytes; the bus alone takes four.
    EXPECT_EQ(CharacterCount("né金币🚌"), 5);
    EXPECT_EQ(FromCharacters(ToCharacters("né金币🚌")), "né金币🚌");
    // A lead byte without its followers becomes the replacement character, and the x after it is
    // kept.
    EXPECT_EQ(ToCharacters("\xE9x"), U"\uFFFDx");
}

TEST(Random, LeavesOutItsUpperBound) {
    Random random(7);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw)
        seen.insert(random.Int(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    // An empty range gives its lower bound.
    EXPECT_EQ(random.Int(4, 4), 4);
}

TEST(LocalTime, CountsTheDaysOfTheYearFromOne) {
    // The last day of a leap year is 366, and a 30 February is refused, not carried over into
    // March.
    EXPECT_EQ(LocalTime::FromSeconds(*LocalTime::ParseSeconds("2027-01-01T00:00:00")).dayOfYear, 1);
    EXPECT_EQ(LocalTime::FromSeconds(*LocalTime::ParseSeconds("2028-12-31T23:59:59")).dayOfYear, 366);
    EXPECT_FALSE(LocalTime::ParseSeconds("2027-02-30T12:00:00"));
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
    const auto curve = Node::Parse("[[0, 0], [0.2, 1], [1, 0.9]]", "curve").As<Curve>();
    EXPECT_FLOAT_EQ(curve.At(0.2f), 1);
    // Past the last key the curve holds its value.
    EXPECT_FLOAT_EQ(curve.At(5), 0.9f);
    // The peak at 0.2 lies between a rise and a fall, where a smooth curve could easily swing
    // above 1.
    for (float x = 0; x < 1; x += 0.01f)
        EXPECT_LE(curve.At(x), 1.0001f);
}
