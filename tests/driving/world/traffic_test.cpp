/*
 * Puts a bus and traffic on a small road of two splines and checks how cars appear, follow the
 * road, wait, recover from a bump and disappear. Tests of the traffic system first have it create
 * its trigger points and then move the bus in and out of their reach. Tests of a single car use
 * AddCar, which needs no trigger points, and the last test builds a car of another type by hand.
 */
#include "driving/level_test.h"
#include "driving/world/traffic/ai_car.h"
#include "driving/world/traffic/easy_traffic_system.h"
#include "driving/world/traffic/npc_car.h"

using namespace engine;

namespace {

/// A lane north along x = 300 that goes on east and ends there.
class Traffic : public LevelTest {
public:
    Traffic() {
        Play("", R"(
- name: Traffic
  components: {EasyTrafficSystem: {cars: [Traffic/SaloonBlue], maxNpc: 3}}
  children:
    - name: North
      components: {Spline: {points: [[300, 0, -50], [300, 0, 0], [300, 0, 50]]}, TrafficPointInfo: {nextSegments: [/Traffic/East]}}
    - {name: East, components: {Spline: {points: [[310, 0, 60], [340, 0, 60]]}}})");
    }

    static EasyTrafficSystem& System() { return *Rule().trafficSystem; }

    static Ref<NpcCar> AddCar() {
        NpcCar* car = Instantiate<NpcCar>("Traffic/SaloonBlue", {.position = Vec3(300, 0, -30)});
        // The car starts at z = -30, between the points at -50 and 0, so point 1 is the first one
        // ahead of it.
        car->target = System().Object().Child(0)->Get<Spline>()->Point(1);
        return car;
    }
};

} // namespace

TEST_F(Traffic, CarsAppearAroundTheBusUpToTheLimitAndGoWhenItLeaves) {
    System().CreatPoints();
    EXPECT_EQ(FindAll<CreatCarTrigger>().size(), 13u);
    EXPECT_EQ(FindObject("CarTriggerPoint")->Parent(), &System().Object());

    PutBus({320, 0, 0});
    // The bus is 20 m beside the lane, near enough for more than one point, and the limit of 3
    // holds.
    EXPECT_EQ(FindAll<NpcCar>().size(), 3u);
    Frames(3);
    PutBus({0, 0, 0});
    EXPECT_EQ(FindAll<NpcCar>().size(), 0u);

    System().creatPointDistance = 0;
    // A spacing of 0 is refused with an error, and the 13 points made before stay in place.
    System().CreatPoints();
    EXPECT_TRUE(TakeError("creatPointDistance"));
    EXPECT_EQ(FindAll<CreatCarTrigger>().size(), 13u);
}

TEST_F(Traffic, ACarTakesTheNextRoadAndIsRemovedAtADeadEnd) {
    const Ref<NpcCar> car = AddCar();
    Vec3 last{0};
    // The position is stored before the frames run, because the car may be gone after them. The
    // limit of 2000 ends the loop if it never goes.
    for (int frame = 0; car && frame < 2000; ++frame, Frames())
        last = car->Pose().Position();

    EXPECT_FALSE(car);
    EXPECT_LT(glm::distance(last, Vec3(340, 0, 60)), 6.5f);
}

TEST_F(Traffic, ACarWaitsBehindTheBusAndRestsAfterABump) {
    PutBus({300, 0, 0});
    const Ref<NpcCar> car = AddCar();
    Pass(6);
    EXPECT_EQ(car->nowSpeed, 0);
    EXPECT_GT(car->StandingTime(), 1);
    // Waiting behind the bus must not count as being hit.
    EXPECT_EQ(car->state, NpcCar::NpcCarState::run);

    Bus().Get<RigidBody>()->SetVelocity({0, 0, -8});
    Pass(1);
    EXPECT_EQ(car->state, NpcCar::NpcCarState::hit);
    // A second has already passed since the push, so this wait goes beyond the end of the rest.
    Pass(car->hitSleepTime);
    EXPECT_EQ(car->state, NpcCar::NpcCarState::run);
}

TEST_F(Traffic, AResetReturnsTheBusToTheLastPointItPassedWithItsOwnHeading) {
    System().cars.clear();
    System().CreatPoints();
    PutBus({300, 0, 10}, 170);
    // This place is off the road and must not replace the point passed before, nor may its heading
    // of 20.
    PutBus({200, 0, 10}, 20);
    EXPECT_THAT(FindAll<NpcCar>(), testing::IsEmpty()) << "with no car to draw from";
    Rule().OnResetPosition();

    // The bus is put back 3 m up, above the point.
    EXPECT_LT(glm::distance(Bus().Pose().Position(), Vec3(300, 3, 10)), 0.5f);
    EXPECT_NEAR(Bus().Pose().Angles().y, 170, 1);
}

TEST_F(Traffic, AnOlderCarGoesStraightOnOnceItsWaypointHasGone) {
    const AICar& car = Make<AICar>(R"(
position: [50, 0.5, 0]
components: {RigidBody: {mass: 1200}, BoxCollider: , AICar: {point: Point}}
children: [{name: Point, position: [30, 0, 0], components: {RoadPoint: }}])");
    Pass(2);

    EXPECT_FALSE(car.point);
    // The car starts at z = 0, so it has kept about 10 m a second without a point to steer by.
    EXPECT_NEAR(car.Pose().Position().z, 20, 2);
}
