/*
 * Checks tweens, delayed calls and sequences by letting time pass and comparing the value they
 * drive with one worked out by hand. Slide moves the fixture's value evenly, so that value tells
 * how much time a tween has used. Note makes callbacks that add a letter to a string, which shows
 * which of them ran and in what order. Other tests turn or shake the object's pose instead of the
 * value.
 */
#include "engine/tween/pose_tweens.h"
#include "support/engine_test.h"

using namespace engine;

class TweenTest : public EngineTest {
public:
    Tween Slide(float end, float seconds) { return TweenField(object, value, end, seconds).Eased(Ease::Linear); }
    std::function<void()> Note(char mark) {
        // The mark is copied, since the callback runs long after this call has returned.
        return [=, this] { notes += mark; };
    }

    SceneObject& object = SceneObject::Create("Thing");
    float value = 0;
    std::string notes;
};

TEST(Ease, EveryEaseLeadsFromStartToEndWithoutJumps) {
    for (const auto& [name, ease] : EnumMembers<Ease>()) {
        // Neighbouring samples lie 0.001 apart, so a jump of more than 0.02 in any ease would
        // show.
        for (float step = 0; step < 1000; ++step)
            ASSERT_NEAR(Progress(ease, step / 1000), Progress(ease, (step + 1) / 1000), 0.02) << name << step;
    }
    // At half time 1 - 0.5 * 0.5 = 0.75. BackOut overshoots its end before it settles.
    EXPECT_FLOAT_EQ(Progress(Ease::QuadOut, 0.5f), 0.75f);
    EXPECT_GT(Progress(Ease::BackOut, 0.6f), 1);
}

TEST_F(TweenTest, TakesItsStartAndTheBaseOfARelativeEndWhenTheDelayEnds) {
    Slide(10, 1).After(1).Relative();
    Pass(0.5);
    // This falls within the delay, so the tween starts from 100 and ends at 110. Half a second
    // after the delay it stands at 105.
    value = 100;
    Pass(1);
    EXPECT_NEAR(value, 105, 0.01);
    Pass(0.5);
    EXPECT_EQ(value, 110);
}

TEST_F(TweenTest, LoopsByKind) {
    for (auto [kind, inSecondPass, atEnd] :
         {std::tuple{LoopKind::Restart, 2.0, 8.0f}, {LoopKind::BackAndForth, 6, 0}, {LoopKind::Incremental, 10, 16}}) {
        value = 0;
        const Tween tween = Slide(8, 1).Passes(2, kind);
        // This is a quarter into the second pass, or 2 of 8. Restart gives 2, going back gives 8 -
        // 2 = 6, and Incremental gives 8 + 2 = 10.
        Pass(1.25);
        EXPECT_NEAR(value, inSecondPass, 0.01) << ToText(kind);
        Pass(0.75);
        EXPECT_EQ(value, atEnd) << ToText(kind);
        EXPECT_FALSE(tween.IsRunning());
    }
}

TEST_F(TweenTest, OnlyUnscaledTweensGoOnDuringAPause) {
    Clock::SetTimeScale(0);
    CallAfter(&object, 0.1f, Note('s'));
    CallAfter(&object, 0.1f, Note('u')).Unscaled();
    Pass(1);
    EXPECT_EQ(notes, "u");
}

TEST_F(TweenTest, StoppingNeverCompletes) {
    Slide(1, 1).Then(nullptr, Note('h')).Stop();
    Slide(1, 1).Then(nullptr, Note('t'));
    CallAfter(&object, 0.5f, Note('c'));
    // This ends the second slide without its callback. The delayed call goes on, since the object
    // given to it is no target.
    StopTweens(object);
    Pass(2);
    EXPECT_EQ(notes, "c") << "a delayed call has no target";

    // Both calls are due in the same update. The first stops all tweens, so the second, though
    // due, does not run.
    CallAfter(nullptr, 0, StopAllTweens);
    CallAfter(nullptr, 0, Note('a'));
    Frames();
    Slide(1, 1).Then(nullptr, Note('d'));
    CallAfter(&object, 0.5f, Note('o'));
    // A delayed call does end with its object, as the slide does, so neither 'd' nor 'o' is added.
    object.DestroyNow();
    Pass(2);
    EXPECT_EQ(notes, "c");
    EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, WhatACallbackAddsWaitsForTheNextUpdate) {
    CallAfter(nullptr, 0, [&] { CallAfter(nullptr, 0, Note('x')); });
    Frames();
    EXPECT_EQ(notes, "");
    Frames();
    EXPECT_EQ(notes, "x");
}

TEST_F(TweenTest, ASequenceRunsItsStepsInTurnAndCanBeFinishedAtOnce) {
    // The slide and the pause take 2 s, so after 2.5 s the outer slide is halfway from 10 to 20.
    const Tween inner = Tween::Sequence(object).Next(Slide(10, 1).Then(nullptr, Note('1'))).NextPause(1);
    const Tween outer = Tween::Sequence(object).Next(inner).Next(Slide(20, 1)).Then(nullptr, Note('2'));
    // A sequence without steps ends at the first update, which puts '0' in front.
    Tween::Sequence(object).Then(nullptr, Note('0'));
    Pass(2.5);
    EXPECT_NEAR(value, 15, 0.01);
    outer.Finish();
    EXPECT_EQ(value, 20);
    // Time after Finish adds no second '2'.
    Pass(1);
    EXPECT_EQ(notes, "012");
}

TEST_F(TweenTest, ASequenceLoopsAsAWhole) {
    // Up to 10, a pause, and on to 30, looked at every 0.5 s of the second pass.
    using Values = std::vector<float>;
    for (const auto& [kind, values] : {std::pair{LoopKind::Restart, Values{5, 10, 10, 10, 20, 30}},
                                       {LoopKind::BackAndForth, Values{20, 10, 10, 10, 5, 0}}}) {
        value = 0;
        notes.clear();
        const Tween loop = Tween::Sequence(object).Passes(2, kind).Then(nullptr, Note('2'));
        // One pass takes 1 + 0.5 + 0.5 + 1 = 3 s. The second slide starts from the 10 that the
        // first one reached.
        loop.Next(Slide(10, 1).Then(nullptr, Note('1'))).NextPause(0.5f).Next(Slide(30, 1).After(0.5f));
        Pass(3);
        for (const float expected : values) {
            // The callback of a step runs in the first pass only, and that of the sequence once,
            // after the last pass.
            EXPECT_EQ(notes, "1");
            Pass(0.5);
            EXPECT_NEAR(value, expected, 0.01) << ToText(kind);
        }
        EXPECT_EQ(notes, "12");
    }
}

TEST_F(TweenTest, TurnsGoTheShortWayUnlessToldOtherwise) {
    // From 20 to 300, the short way is 80 back, so halfway is -20, or 340. The full way is 280 on,
    // halfway 160. Adding 300 has reached 20 + 150 = 170.
    for (auto [kind, halfway] :
         {std::pair{TurnKind::Shortest, 340.0}, {TurnKind::Full, 160}, {TurnKind::AddLocally, 170}}) {
        object.Pose().SetLocalAngles({0, 0, 20});
        TweenLocalAngles(object.Pose(), {0, 0, 300}, 1, kind).Eased(Ease::Linear);
        Pass(0.5);
        EXPECT_NEAR(object.Pose().LocalAngles().z, halfway, 0.1) << ToText(kind);
        StopTweens(object.Pose());
    }
}

TEST_F(TweenTest, AShakeStaysWithinItsStrengthAndEndsAtRest) {
    const Vec3 rest{1, 2, 3};
    object.Pose().SetLocalPosition(rest);
    float farthest = 0;
    for (const Tween shake = TweenShake(object.Pose(), {.strength = 2, .jolts = 20}, 0.5f); shake.IsRunning(); Frames())
        farthest = std::max(farthest, glm::distance(object.Pose().LocalPosition(), rest));
    // The lower bound shows that the shake moves the object at all, and the upper one leaves room
    // for rounding.
    EXPECT_THAT(farthest, testing::AllOf(testing::Gt(1), testing::Le(2.001)));
    EXPECT_LT(glm::distance(object.Pose().LocalPosition(), rest), 1e-5);
}

TEST_F(TweenTest, TheNewestOnAPropertyWritesLastAndTweensThatEndTogetherAllReachTheirEnds) {
    float other = 0;
    Slide(10, 1).Then(nullptr, Note('o'));
    TweenField(object, other, 5, 1).Eased(Ease::Linear).Then(nullptr, Note('t'));
    Slide(20, 1).Then(nullptr, Note('n'));
    Pass(0.5);
    // Both slides write the same field. The older would leave 5 here, the newer leaves 10.
    EXPECT_NEAR(value, 10, 0.2);
    Pass(1);
    EXPECT_EQ(value, 20);
    EXPECT_EQ(other, 5);
    // The three end together, and the order of their callbacks is left open.
    std::ranges::sort(notes);
    EXPECT_EQ(notes, "not");
}
