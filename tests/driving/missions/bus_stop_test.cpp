/*
 * Takes the bus through a boarding stop and an alighting stop and checks who gets on and off, in
 * what order and how fast. PlayStops builds the level and finds both stops; Serve then arrives at
 * one, waits until the driver loses control, and waits again until the stop is no longer active.
 * The boarding stop has to be served first, because the other can only let out people who are on
 * board. Progress is read from the shared NodeCalculate counters as delivered/boarded.
 */
#include "driving/level/hud/node_calculate.h"
#include "driving/level_test.h"
#include "driving/missions/stops/get_off_bus_node.h"
#include "driving/missions/stops/get_on_bus_node.h"
#include "driving/world/passengers/bus_container.h"
#include "engine/animation/animator.h"
#include "engine/audio/sounds.h"
#include "foundation/sceneflow/fade_effect.h"

#include <set>

using namespace engine;

namespace {

/// People board at z = 100 and alight at z = 200.
struct BusStops : LevelTest {
    void PlayStops(std::string_view boarding, std::string_view alighting = "") {
        // Doubled braces come out as single ones and the pair in the middle takes the argument, so
        // "waitPeopleCount: 2" ends up as GetOnBusNode: {waitPeopleCount: 2}.
        Play(fmt::format("- {{from: Steps/GetOn, position: [0, 0, 100], components: {{GetOnBusNode: {{{}}}}}}}\n"
                         "- {{from: Steps/GetOff, position: [0, 0, 200], components: {{GetOffBusNode: {{{}}}}}}}",
                         boarding, alighting));
        // Looked up after every load, as the stops of an earlier round went with their scene.
        on = FindFirst<GetOnBusNode>();
        off = FindFirst<GetOffBusNode>();
    }

    /// Returns the seconds that passed.
    double PassUntil(const std::function<bool()>& condition) {
        int frames = 0;
        // The condition is tested before the first frame, so one that already holds gives 0. After
        // 40 simulated seconds the wait gives up and the check below fails, but the test carries
        // on.
        for (; !condition() && frames < 40 * framesPerSecond; ++frames)
            Frames();
        EXPECT_TRUE(condition());
        return frames / framesPerSecond;
    }

    void ArriveAt(Ref<BusStopNode> stop) {
        PutBus(stop->Pose().Position());
        PassUntil([] { return !Bus().canControl; });
    }

    double FinishAt(Ref<BusStopNode> stop) {
        return PassUntil([=] { return !stop->isActive; });
    }

    double Serve(Ref<BusStopNode> stop) {
        ArriveAt(stop);
        return FinishAt(stop);
    }

    static std::string Counted() {
        return fmt::format("{}/{}", NodeCalculate::GetInstance()->currnum, NodeCalculate::GetInstance()->sum);
    }

    // A multiset, because the same name can occur more than once and the order does not matter
    // here.
    static std::multiset<std::string> NamesOf(const BusStopNode::Walkers& walkers) {
        std::multiset<std::string> names;
        for (const Ref<DancePeople> walker : walkers)
            names.insert(walker->name);
        return names;
    }

    Ref<GetOnBusNode> on;
    Ref<GetOffBusNode> off;
};

TEST_F(BusStops, TheBusAndTheClockAreHeldWhileTeachersAndThenPupilsBoard) {
    PlayStops("waitPeopleCount: 2, haveTeacher: true, haveParents: true");
    // Two teachers join the two pupils, and they stand at the front of the list.
    ASSERT_EQ(on->getInList.size(), 4u);
    EXPECT_EQ(on->getInList[0]->Pose().Position(), on->teachers[0]->Pose().Position());
    EXPECT_TRUE(on->parents->IsActive());
    EXPECT_THAT(Record().mainTarget, testing::ElementsAre(Ref(&on->Pose())));

    ArriveAt(on);
    const float timeLeft = Rule().time;
    // The first person is counted between 1.4 s and 1.6 s after the arrival, and only then does
    // the second start to walk. The clock must not lose anything in that time.
    Pass(1.4);
    EXPECT_EQ(Counted(), "0/0");
    EXPECT_FALSE(on->getInList[1]->walkToTarget);
    Pass(0.2);
    EXPECT_EQ(Counted(), "0/1");
    EXPECT_TRUE(on->getInList[1]->walkToTarget);
    EXPECT_EQ(Rule().time, timeLeft);

    FinishAt(on);
    Pass(1.5);
    EXPECT_EQ(BusContainer::GetSington()->inbusPersons, on->getInList);
    EXPECT_TRUE(Bus().canControl && Rule().decreaseTime);
    EXPECT_THAT(Record().mainTarget, testing::ElementsAre(Ref(&off->Pose())));
}

TEST_F(BusStops, ThoseWhoBoardedAlightInTurnAndNoMoreThanAreOnBoard) {
    PlayStops("waitPeopleCount: 3", "peopleNumber: 5");
    Serve(on);
    ArriveAt(off);
    // Five were asked for, but the stop lowers its number to the three on board.
    EXPECT_EQ(off->peopleNumber, 3);
    EXPECT_EQ(NamesOf(off->getOutList), NamesOf(on->getInList));

    // Those whose turn has not come are scaled to nothing, so a positive scale marks the moment a
    // passenger appears.
    const auto isSeen = [&](int walker) { return off->getOutList[walker]->Pose().Scale().x > 0; };
    EXPECT_TRUE(isSeen(0));
    EXPECT_NEAR(PassUntil([&] { return isSeen(1); }), 2, 0.05);
    EXPECT_NEAR(PassUntil([&] { return isSeen(2); }), 1.5, 0.05);

    FinishAt(off);
    EXPECT_TRUE(Sounds::IsPlaying("BusDriverGoodBye"));
    EXPECT_EQ(Counted(), "3/3");
    Pass(0.5);
    for (const Ref<DancePeople> walker : off->getOutList)
        EXPECT_LT(glm::distance(walker->Pose().Position(), walker->walkPoints.back()->Position()), 0.2f);
}

TEST_F(BusStops, PassengersClimbToTheFloorOfEveryBusAndBackDownToTheGround) {
    for (const char* bus : {"car1", "car2", "car3", "car4", "car5", "car6"}) {
        SCOPED_TRACE(bus);
        Restart();
        // The bus is chosen before PlayStops, because it is created when the scene loads.
        StoredSettings::SetText("UserData_nowcar", bus);
        PlayStops("waitPeopleCount: 1");
        Serve(on);
        const DancePeople& boarder = *on->getInList.at(0);
        EXPECT_NEAR(boarder.Pose().Position().y, boarder.walkPoints.back()->Position().y, 0.35f);

        Serve(off);
        Pass(2);
        // The plain is a box 2 high centred at y = -1, so its surface lies at 0.
        EXPECT_NEAR(off->getOutList.at(0)->Pose().Position().y, 0, 0.01f);
        EXPECT_EQ(Counted(), "1/1");
    }
}

TEST_F(BusStops, ALongQueueIsHurriedBehindAFade) {
    PlayStops("waitPeopleCount: 8, haveTeacher: true, skip: true", "peopleNumber: 10, skip: true");
    // Ten people use each stop, as two teachers join the eight who wait. When the fade appears,
    // six have been counted aboard at the first stop and four delivered at the second; the rest
    // must be done in under 6 s.
    for (const auto& [stop, counted] : {std::pair<Ref<BusStopNode>, std::string>{on, "0/6"}, {off, "4/10"}}) {
        ArriveAt(stop);
        PassUntil([] { return static_cast<bool>(FadeEffect::single); });
        EXPECT_EQ(Counted(), counted);
        EXPECT_LT(FinishAt(stop), 6);
        // Gives the fade time to go, since the wait at the next stop would otherwise end at once
        // on the old one.
        Pass(2);
    }
    EXPECT_EQ(Counted(), "10/10");
}

TEST_F(BusStops, AnEmptyStopEndsInTheNextFrameAndStartsNoCountdownInFreeRide) {
    StoredSettings::SetInt("IsFreeMode", 1);
    PlayStops("waitPeopleCount: 0");
    for (const Ref<BusStopNode> stop : {Ref<BusStopNode>(on), Ref<BusStopNode>(off)}) {
        // ArriveAt returns in the frame that takes control away, so a single further frame has to
        // end the stop.
        EXPECT_EQ(Serve(stop), 1 / framesPerSecond);
        EXPECT_TRUE(Bus().canControl);
        EXPECT_FALSE(Rule().decreaseTime);
    }
}

TEST_F(BusStops, ThoseWithoutAPlaceAreLeftOutOrStayAtTheDoor) {
    // One more person than the stop has places for: ten board and the eleventh is reported. At the
    // other stop there are no places at all, yet the two who get out still count as delivered.
    PlayStops("waitPeopleCount: 11, skip: true", "peopleNumber: 2, peoplePositions: none");
    EXPECT_TRUE(TakeError("a place to wait"));
    Serve(on);
    Serve(off);
    Pass(1.5);
    EXPECT_TRUE(TakeError("a place to stand"));
    EXPECT_EQ(Counted(), "2/10");
}

TEST_F(BusStops, APassengerWhoCannotBeMadeAgainIsNotDelivered) {
    PlayStops("waitPeopleCount: 2", "peopleNumber: 2");
    // Passengers are made again by name when they alight. This one boards and is counted, but no
    // template has the new name, so the total reaches 1/2.
    on->getInList[0]->name = "Nobody";
    Serve(on);
    Serve(off);
    EXPECT_TRUE(TakeError("template"));
    EXPECT_EQ(Counted(), "1/2");
}

TEST_F(BusStops, NobodyWaitsInASceneWithoutALoader) {
    // Written before the level loads, and Load does not replace this part of the scene.
    WriteContent("scenes/ingame/passengers.yaml", "[]");
    PlayStops("waitPeopleCount: 2");
    Serve(on);

    EXPECT_TRUE(TakeError("PeoplePrefabLoader"));
    EXPECT_EQ(Counted(), "0/0");
    EXPECT_TRUE(Bus().canControl);
}

TEST_F(BusStops, ABusWithoutDoorPathsTakesNobodyButDrivesOn) {
    PlayStops("waitPeopleCount: 2");
    Bus().Object().FindBelow<BusRoadInfo>()->Remove();
    Serve(on);
    Serve(off);
    EXPECT_TRUE(TakeError("boarding path") && TakeError("alighting path"));
    EXPECT_EQ(Counted(), "0/0");
    EXPECT_TRUE(Bus().canControl);
}

TEST_F(BusStops, SomeButNeverAllWaveEachTimeTheBusComesNear) {
    PlayStops("waitPeopleCount: 3");
    for (int approach = 0; approach < 5; ++approach) {
        const auto waves = [&](int walker) { return on->getInList[walker]->Get<Animator>()->IsIn("HandUp"); };
        // Puts the first person back to standing, so that a wave seen below belongs to this
        // approach and not to the last one.
        on->getInList[0]->PlayStand();
        // From 80 away the bus is too far to be greeted; from 20 away the first of the three waves
        // and the last never does.
        PutBus({0, 0, 20});
        EXPECT_FALSE(waves(0));
        PutBus({0, 0, 80});
        EXPECT_TRUE(waves(0));
        EXPECT_FALSE(waves(2));
    }
}

} // namespace
