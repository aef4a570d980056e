/*
 * Puts each bus template through the same trials on a bare ground: its parts, acceleration,
 * braking, turning, leaning, slopes, walls, frame rates, kerbs, reversing and towing. Begin builds
 * a new world for one run, so a test can compare several runs. The limits are asserted while
 * Report prints the measured figures. The Powertrain test at the end uses a single bus to follow
 * its gears, revs and engine sounds.
 */
#include "driving/vehicle/cab/car_machine_ctrl.h"
#include "driving/vehicle/driving_sounds.h"
#include "driving/vehicle/party_bus.h"
#include "driving/vehicle/proving_ground.h"
#include "driving/vehicle/trailer/connect_body_to_truck.h"
#include "driving/world/minimap/mini_map_marks.h"
#include "driving/world/passengers/people_positions.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sounds.h"
#include "engine/physics/collider.h"
#include "foundation/data/game_data_extensions.h"
#include "foundation/data/records.h"
#include "support/player_input.h"

using namespace engine;

namespace {

constexpr int mostUpgrades = 5;

// Takes the templates whose file name starts with "car", so a new bus is tested without a change
// here, while the trailer in the same folder is left out.
std::vector<std::string> AllBuses() {
    std::vector<std::string> buses;
    for (const auto& file : std::filesystem::directory_iterator(SourceFolder() / "content/templates/Bus"))
        if (const std::string name = file.path().stem(); name.starts_with("car"))
            buses.push_back(name);
    // A directory is listed in no particular order, so sorting keeps the order of the tests
    // steady.
    std::ranges::sort(buses);
    return buses;
}

struct Handling : ProvingGround, testing::WithParamInterface<std::string> {
    // Starts from an empty world, so it may be called more than once in a test. The upgrade level
    // is written before the bus is made, for the bus to start with it. A height above 0 drops the
    // bus from there.
    void Begin(int upgrades = 0, float slopeDegrees = 0, float height = 0) {
        Restart();
        GameDataExtensions::Fetch<CarRecord>(GetParam())->nowLevel = upgrades;
        MakeGround(slopeDegrees);
        MakeBus("Bus/" + GetParam(), height);
    }

    /// Prints a measured figure, so that a run of these tests tells how each bus drives.
    static void Report(std::string_view figure, float value, std::string_view unit) {
        fmt::print("{}: {} {:.2f} {}\n", GetParam(), figure, value, unit);
    }

    /// Gives the trailer's transform.
    Transform& HitchTrailer() {
        auto& bay =
            Make<ConnectBodyToTruck>(R"({position: [0, 0, -12], components: {ConnectBodyToTruck: {body: Trailer}},
                                                 children: [{from: Bus/Trailer}]})");
        // The bus settles for a second, then ParkOK is called directly with its ParkCube, as
        // though it had parked in the bay 12 m behind. The second after that lets the joint come
        // to rest.
        Pass(1);
        bay.ParkOK(*bus->Object().FindChild("ParkCube"));
        Pass(1);
        return bay.body->Pose();
    }
};

// The bus's name becomes the end of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(EveryBus, Handling, testing::ValuesIn(AllBuses()), [](auto info) { return info.param; });

/// Any bus can be taken into any level, so each must carry all that the steps, the stops and the cab rely on.
TEST_P(Handling, CarriesAllThatALevelAsksOfABus) {
    SceneObject& bus = Make(fmt::format("{{from: Bus/{}, set: {{CarMachineCtrl.enabled: false}}}}", GetParam()));
    const auto* surface = bus.Get<PartyBus>();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->CarName, GetParam());
    EXPECT_TRUE(surface->body && surface->wheel);
    EXPECT_TRUE(bus.Get<RigidBody>() && bus.Get<VehicleController>());

    const SceneObject* box = bus.FindChild("ParkCube");
    ASSERT_NE(box, nullptr);
    const std::vector<Collider*> boxes = box->GetAll<Collider>();
    EXPECT_TRUE(boxes.size() == 1 && boxes[0]->isTrigger && dynamic_cast<BoxCollider*>(boxes[0]));
    EXPECT_LT(AngleBetween(box->Pose().Forward(), bus.Pose().Forward()), 1);
    const auto* doors = box->Get<BusRoadInfo>();
    ASSERT_NE(doors, nullptr);
    ASSERT_GE(doors->list.size(), 2);
    EXPECT_GE(doors->getOffPointList.size(), 1);
    // In the cube's own space its sides lie 0.5 from the centre, so a seat at 0.6 on any axis
    // would be outside.
    const Vec3 seat = box->Pose().ToLocal(doors->list.back()->Position());
    EXPECT_LT(std::max({std::abs(seat.x), std::abs(seat.y), std::abs(seat.z)}), 0.5f) << "boarders end inside";

    EXPECT_NE(bus.FindChild("CarMainTrigger"), nullptr);
    EXPECT_NE(bus.FindChild("Connect"), nullptr);
    int players = 0;
    // Switched-off parts are visited too. The bus must have exactly one player mark for the map,
    // and each part tagged Player needs a solid collider.
    bus.Visit(Among::All, [&](const SceneObject& part) {
        for (const MiniMapPoint* point : part.GetAll<MiniMapPoint>())
            players += point->type == MiniMapPoint::MiniPointType::Player;
        if (part.tag == "Player") {
            EXPECT_TRUE(part.Get<Collider>() && !part.Get<Collider>()->isTrigger) << part.name;
        }
    });
    EXPECT_EQ(players, 1);

    const auto& cab = *bus.Get<CarMachineCtrl>();
    const auto isSet = [](const auto& reference) { return static_cast<bool>(reference); };
    // Paired with names so that a failure tells which reference is empty.
    const std::pair<std::string_view, bool> references[] = {
        {"leftBackLight", isSet(cab.leftBackLight)},
        {"rightBackLight", isSet(cab.rightBackLight)},
        {"backRunLight", isSet(cab.backRunLight)},
        {"breakLight", isSet(cab.breakLight)},
        {"swperLeft", isSet(cab.swperLeft)},
        {"swperRight", isSet(cab.swperRight)},
        {"nearLight", isSet(cab.nearLight)},
        {"farLight", isSet(cab.farLight)},
        {"leftFlashUiLight", isSet(cab.leftFlashUiLight)},
        {"rightFlashUiLight", isSet(cab.rightFlashUiLight)},
        {"nearUiLight", isSet(cab.nearUiLight)},
        {"farUiLight", isSet(cab.farUiLight)},
        {"noLightUi", isSet(cab.noLightUi)},
        {"dirText", isSet(cab.dirText)},
        {"speedText", isSet(cab.speedText)},
        {"steeringWheel", isSet(cab.steeringWheel)},
        {"insideSpeedArrow", isSet(cab.insideSpeedArrow)},
        {"insideRpmArrow", isSet(cab.insideRpmArrow)},
        {"insideWaterArrow", isSet(cab.insideWaterArrow)},
        {"radioui", isSet(cab.radioui)},
        {"flashSoundClip", isSet(cab.flashSoundClip)},
        {"breakSoundClip", isSet(cab.breakSoundClip)},
    };
    for (const auto& [name, isThere] : references)
        EXPECT_TRUE(isThere) << name;
    for (const Ref<Transform> wiper : {cab.swperLeft, cab.swperRight})
        EXPECT_LT(AngleBetween(wiper->LocalRotation() * forwardAxis, forwardAxis), 0.1f) << "wipers rest at 0";
    EXPECT_FALSE(cab.nearLight->IsSwitchedOn() || cab.farLight->IsSwitchedOn());
}

TEST_P(Handling, ReachesFiftyInGoodTimeSoonerWhenUpgradedAndHoldsItsTopSpeed) {
    Begin();
    // PassUntil gives up after a minute, so a bus that never reaches 50 returns about 60 and fails
    // the limit of 16 s.
    const float plain = AccelerateTo(50);
    Begin(mostUpgrades);
    const float upgraded = AccelerateTo(50);
    Report("0 to 50 km/h", plain, "s");
    Report("0 to 50 km/h fully upgraded", upgraded, "s");
    EXPECT_LE(plain, 16);
    EXPECT_LT(upgraded, plain - 0.3f);
    EXPECT_GE(upgraded, 8);

    // Up is still held from AccelerateTo, so the bus goes on to its top speed: the record's speed
    // plus five times its speedAdd.
    Pass(20);
    const auto record = GameDataExtensions::Fetch<CarRecord>(GetParam());
    Report("top speed fully upgraded", bus->speed, "km/h");
    EXPECT_NEAR(bus->speed, record->speed + mostUpgrades * record->speedAdd, 0.5);
}

TEST_P(Handling, StopsFromFiftyInAStraightLineAndDips) {
    Begin();
    AccelerateTo(50);
    const Vec3 from = Position();
    Hold({"Down"});
    Pass(1);
    // The nose must be down by more than 0.4 degrees while the brakes are still working, so this
    // is read one second in and not after the stop.
    EXPECT_GT(TurnBetween(0, bus->Pose().Angles().x), 0.4f);
    PassUntil([&] { return bus->speed < 0.1f; });
    Report("stop from 50 km/h", Position().z - from.z, "m");
    // 50 km/h is 13.9 m/s, so stopping within 27 m takes an average of about 3.6 m/s² or more.
    EXPECT_LT(Position().z - from.z, 27);
    EXPECT_NEAR(Position().x, 0, 0.05);
}

TEST_P(Handling, TurnsInsideTheLegalCircleAtWalkingPace) {
    Begin();
    const Transform& hull = bus->Object().FindChild("Hull")->Pose();
    float least = 0, most = 0;
    for (int frame = 0; frame < 45 * framesPerSecond; ++frame) {
        // Throttle is given only below 5 km/h, which keeps the bus near walking pace while Right
        // stays held.
        bus->speed < 5 ? Hold({"Right", "Up"}) : Hold({"Right"});
        Frames();
        // The front left corner is the outermost one in a right turn. Half the width of its path
        // along x is the radius: from -1 to 21 would give 11 m.
        const float outerCorner = hull.ToWorld({-0.5f, 0, 0.5f}).x;
        least = std::min(least, outerCorner);
        most = std::max(most, outerCorner);
    }
    Report("turning circle at full lock", (most - least) / 2, "m radius");
    EXPECT_LT((most - least) / 2, 12.5f);
    EXPECT_GT((most - least) / 2, 7);
}

TEST_P(Handling, LeansOutOfABendButNeverRollsOver) {
    Begin(mostUpgrades);
    AccelerateTo(bus->maxSpeed - 1);
    Hold({"Up", "Right"});
    Pass(2);
    // In a right turn the right side must rise, which is a lean to the outside.
    EXPECT_GT(bus->Pose().Right().y, 0.02f);
    float most = 0;
    for (int swerve = 0; swerve < 12; ++swerve) {
        // Twelve swerves of 50 frames to alternating sides, the last three on the brake instead of
        // the throttle.
        Hold({swerve < 9 ? "Up" : "Down", swerve % 2 ? "Right" : "Left"});
        for (int frame = 0; frame < 50; ++frame, Frames()) {
            most = std::max(most, Tilt());
            ASSERT_LT(Tilt(), 9);
        }
    }
    Report("most lean while swerving at top speed", most, "degrees");
}

TEST_P(Handling, StandsStillOnTheSteepestSlopeAndPullsAwayUpIt) {
    Begin(0, 6, 0.4f);
    Hold({"Down"});
    Pass(4);
    const Vec3 held = Position();
    Pass(10);
    Report("creep in 10 s on the steepest slope", glm::distance(Position(), held) * 100, "cm");
    EXPECT_LT(glm::distance(Position(), held), 0.01f);
    // All pedals are let go, but the distance is still taken from the same spot, so the creep of
    // both waits together must stay under 2 cm.
    Hold({});
    Pass(10);
    EXPECT_LT(glm::distance(Position(), held), 0.02f) << "it holds itself without the pedal";
    EXPECT_LT(AccelerateTo(15), 8);
}

TEST_P(Handling, IsStoppedByAThinWallAtTopSpeed) {
    Begin(mostUpgrades);
    AccelerateTo(bus->maxSpeed - 1);
    // The wall is only 0.2 m thick. At 90 km/h, for example, a bus covers 0.42 m in a sixtieth of
    // a second, so a check for overlap after each such step could miss it.
    const float wall = Position().z + 30;
    Make(fmt::format("{{layer: Wall, position: [0, 1, {}], components: {{BoxCollider: {{size: [60, 2, 0.2]}}}}}}",
                     wall));
    bool crashed = false;
    for (int frame = 0; frame < 4 * framesPerSecond; ++frame, Frames()) {
        // The bus may neither climb the wall nor push into it: its origin has to stay 2 m short.
        ASSERT_LT(Position().y, 0.6f);
        ASSERT_LT(Position().z, wall - 2);
        // Remembered from frame to frame, since the sound's object need not last until the end of
        // the run.
        crashed = crashed || FindObject("crashSound");
    }
    Report("speed 4 s after hitting a wall at top speed", bus->speed, "km/h");
    EXPECT_LT(bus->speed, 1);
    EXPECT_LT(Tilt(), 3);
    EXPECT_TRUE(crashed);
}

TEST_P(Handling, EndsInTheSamePlaceAtAnyFrameRate) {
    std::vector<Vec3> ends;
    for (const int rate : {30, 60, 144}) {
        framesPerSecond = rate;
        Begin();
        // MakeBus has already run two frames, which last longer at a lower rate. Taking them off
        // gives each run the same first second: at 30 fps, 0.067 s and then 0.933 s.
        Pass(1 - 2.0 / rate);
        for (const auto& [key, seconds] :
             {std::pair("Up", 8.0), {"Right", 1.0}, {"Up", 5.0}, {"Left", 1.0}, {"Up", 7.0}}) {
            Hold({"Up", key});
            // Whole frames are counted so that each leg lasts equally long at all three rates: 8 s
            // are 240, 480 and 1152 frames. Naming Up twice in the line before does no harm, as
            // Hold only looks whether a key is listed.
            Frames(RoundToInt(seconds * rate));
        }
        ends.push_back(Position());
    }
    Report("ride at 30 fps", glm::length(ends[0]), "m");
    Report(
        "most apart of the ends at 30, 60 and 144 fps",
        std::max({glm::distance(ends[0], ends[1]), glm::distance(ends[2], ends[1]), glm::distance(ends[2], ends[0])}),
        "m");
    EXPECT_GT(glm::length(ends[0]), 200);
    EXPECT_LT(glm::distance(ends[0], ends[1]), 0.5f);
    EXPECT_LT(glm::distance(ends[2], ends[1]), 0.5f);
    EXPECT_LT(glm::distance(ends[2], ends[0]), 0.5f);
}

TEST_P(Handling, SettlesFromItsDropCreepsByATapAndMountsAKerb) {
    Begin(0, 0, 3);
    // A fall of 3 m takes about 0.8 s under normal gravity, which leaves some 1.4 s for the
    // springs to come to rest.
    Pass(2.2);
    EXPECT_LT(glm::length(Position()), 0.03f);
    EXPECT_LT(glm::length(body->Velocity()), 0.05f);

    Hold({"Up"});
    Pass(0.3);
    Hold({});
    Pass(2);
    // A tap of 0.3 s must move the bus, but by less than 20 cm.
    EXPECT_GT(Position().z, 0.01f);
    EXPECT_LT(Position().z, 0.2f);

    // The box is centred at height 0, so its top stands 0.16 m above the ground. Turned by 20
    // degrees, its edge crosses the path near z = 8 at a slant, and the wheels of the two sides
    // meet it one after the other.
    Make("{layer: Ground, position: [0, 0, 56], angles: [0, 20, 0], components: {BoxCollider: {size: [200, 0.32, "
         "90]}}}");
    AccelerateTo(35);
    EXPECT_NEAR(Position().y, 0.16f, 0.04f);
}

TEST_P(Handling, BrakesOnReverseThrottleThenReversesAndIgnoresThePlayerWithoutControl) {
    Begin();
    AccelerateTo(30);
    TapKey(*this, "R");
    // Up is still held, so the same pedal first brakes the forward run and then drives backwards.
    // The speed compared below is positive in reverse too.
    EXPECT_LT(PassUntil([&] { return body->LocalVelocity().z < -2; }), 4);
    Pass(5);
    EXPECT_NEAR(bus->speed, bus->drivetrain.reverseSpeed, 1);

    bus->canControl = false;
    Pass(2);
    EXPECT_LT(bus->speed, 0.1f);
    // Control is given back before the engine is switched off, so the second standstill is due to
    // the engine alone, with Up held throughout.
    bus->canControl = true;
    bus->ToggleEngine();
    Pass(2);
    EXPECT_LT(bus->speed, 0.1f);
    EXPECT_EQ(bus->engineRpm, 0);
}

TEST_P(Handling, PullsAndPushesATrailer) {
    Begin();
    const Transform& trailer = HitchTrailer();
    const Transform& hitch = bus->Object().FindChild("Connect")->Pose();
    EXPECT_EQ(bus->Get<PartyBus>()->nowConnetBody.Get(), &trailer.Object());
    EXPECT_LT(glm::length(Position()), 0.05f) << "hitching does not jolt the bus";
    // Watches the coupling and the trailer's lean on every frame. A failed assertion here leaves
    // only this lambda, so the rest of the test still runs.
    const auto expectInTow = [&](float seconds) {
        for (int frame = 0; frame < seconds * framesPerSecond; ++frame, Frames()) {
            ASSERT_LT(glm::distance(trailer.Position(), hitch.Position()), 0.1f);
            ASSERT_LT(AngleBetween(trailer.Up(), upAxis), 12);
        }
    };

    TapKey(*this, "R");
    Hold({"Up"});
    expectInTow(3);
    EXPECT_LT(Position().z, -4);
    Hold({"Up", "Left"});
    expectInTow(6);

    // Back to forward gear with Up and Left still held, which pulls the trailer round out of the
    // angle that reversing gave it.
    TapKey(*this, "R");
    expectInTow(8);
    EXPECT_LT(AccelerateTo(45), 16);
    for (const char* side : {"Left", "Right", "Left", "Up"}) {
        Hold({"Up", side});
        expectInTow(1.5f);
    }
    // The last leg above held Up alone, so with this the bus has run straight for 3.5 s, enough
    // for the trailer to line up behind it.
    expectInTow(2);
    EXPECT_LT(AngleBetween(trailer.Forward(), bus->Pose().Forward()), 4);
}

/// The loop or the one-shot that the bus plays of this clip; none while it plays none.
AudioSource* SoundOf(const VehicleController& bus, const Asset<AudioClip>& clip) {
    for (AudioSource* source : bus.Object().FindAllBelow<AudioSource>())
        if (source->clip == clip)
            return source;
    return nullptr;
}

using Powertrain = ProvingGround;

TEST_F(Powertrain, ChangesUpThroughEveryGearAndSoundsItsRevsAndItsShifts) {
    MakeGround();
    MakeBus("Bus/car1");
    const DrivingSounds& sounds = *bus->Get<DrivingSounds>();
    const Drivetrain& gearbox = bus->drivetrain;
    Pass(1);
    EXPECT_NEAR(bus->engineRpm, gearbox.idleRpm, 50);
    EXPECT_GT(SoundOf(*bus, sounds.idle)->volume, 0.5f);
    EXPECT_EQ(SoundOf(*bus, sounds.underLoad)->volume, 0);

    // Starts with the present gear and adds each change, so the expected 1 to 5 rules out a
    // skipped gear as well as a drop back on the way.
    std::vector<int> gears{gearbox.Gear()};
    float mostRpm = 0;
    bool shiftHeard = false;
    Hold({"Up"});
    // The condition is asked before each frame, so it also serves to sample the gear, the revs and
    // the shift sound on the way to top speed.
    PassUntil([&] {
        if (gearbox.Gear() != gears.back())
            gears.push_back(gearbox.Gear());
        mostRpm = std::max(mostRpm, bus->engineRpm);
        shiftHeard = shiftHeard || SoundOf(*bus, sounds.gearChange);
        return bus->speed >= bus->maxSpeed - 1;
    });
    EXPECT_THAT(gears, testing::ElementsAre(1, 2, 3, 4, 5));
    EXPECT_TRUE(shiftHeard);
    EXPECT_LE(mostRpm, gearbox.topRpm);
    EXPECT_GT(mostRpm, gearbox.topRpm * 0.8f);
    EXPECT_GT(SoundOf(*bus, sounds.underLoad)->volume, SoundOf(*bus, sounds.idle)->volume);

    Hold({"Down"});
    bus->ToggleEngine();
    // The stopping sound is looked for at once, as it need not last until the bus stands.
    Frames(2);
    EXPECT_NE(SoundOf(*bus, sounds.stopping), nullptr);
    PassUntil([&] { return bus->speed < 0.1f; });
    Pass(2);
    EXPECT_EQ(bus->engineRpm, 0);
    // Both loops are still there but must be silent; a sum of 0 covers the two.
    EXPECT_EQ(SoundOf(*bus, sounds.idle)->volume + SoundOf(*bus, sounds.underLoad)->volume, 0);
}

} // namespace
