/*
 * Checks how tasks and repeated invocations wait, and which of the two clocks they follow. Each
 * test starts work on the fixture's probe, lets time pass, and compares the text that the tasks or
 * the probe's trace have gathered by then. Scaled time is slowed or halted through the time scale,
 * while unscaled time runs on.
 */
#include "probe.h"

using namespace engine;

namespace {

class Waits : public EngineTest {
public:
    Task Inner() {
        co_await UnscaledSeconds(1);
        steps += "unscaled ";
    }

    Task Outer() {
        steps += "began ";
        co_await EndOfFrame();
        steps += "end ";
        co_await Inner();
        co_await Seconds(1);
        steps += "scaled ";
        co_await Until([this] { return probe.speed > 1; });
        steps += "fast";
    }

    Probe& probe = Make<Probe>("{name: A, components: {Probe: }}");
    std::string steps;
};

} // namespace

TEST_F(Waits, ATaskStepsThroughEachKindOfWait) {
    Clock::SetTimeScale(0);
    const TaskHandle task = probe.StartTask(Outer());
    EXPECT_EQ(steps, "began ");

    // At scale 0 the end of the frame and the unscaled second still pass, but Seconds(1) holds the
    // task however long this lasts.
    Pass(5);
    EXPECT_EQ(steps, "began end unscaled ");
    Clock::SetTimeScale(1);
    Pass(2);
    EXPECT_EQ(steps, "began end unscaled scaled ");
    // The task now waits in Until, since the probe's speed is still 1 and not above it.
    EXPECT_TRUE(task.IsRunning());

    probe.speed = 2;
    Frames();
    EXPECT_THAT(steps, testing::EndsWith("fast"));
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(Waits, ATaskEndsWhenItsObjectIsSwitchedOffEvenForAMoment) {
    probe.StartTask(Inner());
    probe.Object().SetActive(false);
    // Switching the object on again does not revive the task that ended when it went off.
    probe.Object().SetActive(true);
    probe.StartTask(Inner()).Stop();
    Pass(2);

    EXPECT_EQ(steps, "");
}

TEST_F(Waits, InvocationsRepeatOnScaledTimeUntilCancelledByName) {
    Frames();
    Probe::TakeTrace();
    probe.InvokeEvery(0, 0.5f, &Probe::Ping);
    probe.InvokeAfter(2, &Probe::Pong);
    EXPECT_EQ(Probe::TakeTrace(), "");

    Clock::SetTimeScale(0.5f);
    // At half speed 2.1 s make 1.05 scaled seconds: Ping is due at 0, 0.5 and 1, and Pong only at
    // 2.
    Pass(2.1);
    EXPECT_EQ(Probe::TakeTrace(), "A.Ping A.Ping A.Ping");

    probe.CancelInvocation(&Probe::Ping);
    // Scaled time reaches 3.05, which is past Pong's 2 s. The last wait shows that Pong does not
    // repeat.
    Pass(4);
    EXPECT_EQ(Probe::TakeTrace(), "A.Pong");
    Pass(4);
    EXPECT_EQ(Probe::TakeTrace(), "");
}

TEST_F(Waits, ALongFrameIsCappedAndAPauseStopsOnlyScaledTimeAndPhysics) {
    probe.tracesFrames = true;
    engine->Frame(5);
    EXPECT_FLOAT_EQ(Clock::FrameTime(), Clock::longestFrame);
    EXPECT_FLOAT_EQ(Clock::UnscaledFrameTime(), Clock::longestFrame);

    Clock::SetTimeScale(0);
    Probe::TakeTrace();
    const double scaledBefore = Clock::ScaledTime(), unscaledBefore = Clock::UnscaledTime();
    Pass(1);
    EXPECT_EQ(Clock::FrameTime(), 0);
    EXPECT_EQ(Clock::ScaledTime(), scaledBefore);
    EXPECT_NEAR(Clock::UnscaledTime() - unscaledBefore, 1, 0.02);
    EXPECT_THAT(Probe::TakeTrace(),
                testing::AllOf(testing::HasSubstr("A.Frame"), testing::Not(testing::HasSubstr("Physics"))));
}
