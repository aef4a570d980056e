/*
 * Drives one bus by key presses, clicks and injected collisions, and reads back the lamps, dials,
 * sounds and mission counters that its cab works. The fixture sets up audio, camera, tasks and a
 * switched-off rule first and makes the bus last, so that the cab has them when it starts. Held
 * keys and cab state carry over between the steps of a test, so their order matters.
 */
#include "driving/cameras/smooth_follow.h"
#include "driving/level/car_park_game_rule.h"
#include "driving/level/in_game_mission.h"
#include "driving/vehicle/cab/car_machine_ctrl.h"
#include "driving/vehicle/party_bus.h"
#include "driving/vehicle/proving_ground.h"
#include "driving/world/passengers/bus_container.h"
#include "engine/audio/sounds.h"
#include "engine/audio/volumes.h"
#include "engine/physics/collider.h"
#include "engine/scene/running/hooks.h"
#include "foundation/data/game_data_extensions.h"
#include "foundation/notifications/notification_center.h"
#include "support/player_input.h"

using namespace engine;

namespace {

/// The first bus with its cab at work, under a level rule that does not run a level.
struct Cab : ProvingGround {
    Cab() {
        EnterScene("Yard", R"(
- {name: Audio, from: Audio/Main, set: {PlaylistController.startPlaylist: InGame}}
- include: ingame/camera
- {name: Tasks, components: {InGameMission: {}}}
- name: Rule
  active: false
  components: {CarParkGameRule: {followCamera: /CameraRig, ingameMission: /Tasks, MusicList: [Seafront, Overdrive]}})");
        // The rule object is inactive, hence the search among all objects, and the singleton is
        // filled in by hand before the bus is made.
        CarParkGameRule::single = FindFirst<CarParkGameRule>(Among::All);
        tasks = FindFirst<InGameMission>();
        MakeGround();
        bus = Instantiate<VehicleController>("Bus/car1");
        body = bus->Get<RigidBody>();
        cab = bus->Get<CarMachineCtrl>();
        Frames(2);
    }

    /// As "L", "R", "LR" or nothing.
    std::string LitIndicators() const {
        EXPECT_EQ(cab->leftFlashUiLight->color == colors::green, cab->leftBackLight->IsActive());
        EXPECT_EQ(cab->rightFlashUiLight->color == colors::green, cab->rightBackLight->IsActive());
        return std::string(cab->leftBackLight->IsActive() ? "L" : "") + (cab->rightBackLight->IsActive() ? "R" : "");
    }

    // Hands the bus a made-up contact at the given speed. The other collider sits 50 m up, out of
    // the bus's reach, so the physics adds no contact of its own.
    void Hit(float metresASecond, std::string_view layer) {
        auto& other = Make<Collider>(
            fmt::format("{{layer: {}, position: [0, 50, 0], components: {{BoxCollider: {{}}}}}}", layer));
        Hooks::Collide(bus->Object(), {other, nullptr, {0, 0, metresASecond}, {Vec3(0)}});
    }

    Ref<CarMachineCtrl> cab;
    Ref<InGameMission> tasks;
};

TEST_F(Cab, IndicatorsBlinkTickCountAndSwitchEachOtherOff) {
    // State runs on between rounds: Z replaces the left lamp by both, E replaces both by the right
    // one, and a second E puts that out. The samples fall about 0.25, 0.75 and 1.25 s after the
    // key: lit, dark, lit.
    for (const auto& [key, lit] : {std::pair("Q", "L"), {"Z", "LR"}, {"E", "R"}, {"E", ""}}) {
        SCOPED_TRACE(key);
        TapKey(*this, key);
        Pass(0.25);
        EXPECT_EQ(LitIndicators(), lit);
        EXPECT_EQ(cab->flashAudio->volume, *lit ? 1 : 0);
        Pass(0.5);
        EXPECT_EQ(LitIndicators(), "");
        Pass(0.5);
        EXPECT_EQ(LitIndicators(), lit);
    }
    // Each mode was on for one round of 0.25 + 0.5 + 0.5 s plus the frames of the key press, hence
    // about 1.28. Blinking on both sides must not count towards either single side.
    for (const float seconds : {tasks->openLeftFlashTime, tasks->doubleFlashKeepTime, tasks->openRightFlashTime})
        EXPECT_NEAR(seconds, 1.28, 0.05);

    Volumes::SetEffects(0);
    TapKey(*this, "Q");
    EXPECT_EQ(cab->flashAudio->volume, 0);
}

TEST_F(Cab, HeadLightsGoRoundDippedFullAndOff) {
    for (const int state : {1, 2, 0}) {
        TapKey(*this, "L");
        EXPECT_EQ(cab->nearLight->IsActive(), state == 1);
        EXPECT_EQ(cab->farLight->IsActive(), state == 2);
        EXPECT_EQ(cab->noLightUi->color.a, state == 0);
        EXPECT_EQ(cab->farUiLight->color.a, state == 2);
    }
}

TEST_F(Cab, WipersSweepFromRestEvenWhenRestartedOnTheirWayBack) {
    const auto sweep = [&] { return TurnBetween(0, cab->swperLeft->LocalAngles().z); };
    TapKey(*this, "W");
    Pass(0.5);
    EXPECT_NEAR(sweep(), 84, 6);
    EXPECT_NEAR(TurnBetween(0, cab->swperRight->LocalAngles().z), -sweep(), 0.1);

    // Off and on again while the wipers are far from rest. They must carry on from where they are,
    // and after the last switch-off still run home to 0.
    TapKey(*this, "W");
    TapKey(*this, "W");
    Pass(1);
    EXPECT_NEAR(sweep(), 0, 6);
    TapKey(*this, "W");
    Pass(1);
    EXPECT_NEAR(sweep(), 0, 0.01);
    // Only the time switched on counts: 0.5 s and 1 s plus the frames of the key presses. The last
    // second, after switching off, adds nothing.
    EXPECT_NEAR(tasks->swperKeepTime, 1.55, 0.05);
}

TEST_F(Cab, InstrumentsAndTasksFollowTheDriving) {
    AccelerateTo(20);
    EXPECT_EQ(cab->ui->speedText->Text(), "30KM/H");
    EXPECT_EQ(cab->speedText->Text(), "30km/h");
    EXPECT_NEAR(TurnBetween(0, cab->ui->speedArrow->LocalAngles().z), -41.3, 0.5);
    EXPECT_NEAR(TurnBetween(0, cab->insideWaterArrow->LocalAngles().z), -1.7, 0.5);
    // The bus runs straight along z from its start, so its z is the distance driven.
    EXPECT_NEAR(tasks->totalRunDistance, Position().z, 0.3);
    EXPECT_EQ(tasks->maxSpeedKeepTime, 0);

    Pass(25);
    EXPECT_GT(tasks->maxSpeedKeepTime, 5);
    Hold({"Right"});
    Pass(1);
    EXPECT_NEAR(cab->nowWheelAngle, 300, 6);
    // Up was held for the run to 20 and 25 s more, then Right for one second, which together pass
    // 26 s of key control.
    EXPECT_GT(tasks->arrowCtrlKeeptime, 26);
    EXPECT_EQ(tasks->wheelCtrlKeepTime, 0);
}

TEST_F(Cab, BrakesLightUpAndHissOncePerStop) {
    Hold({"Down"});
    Pass(0.5);
    EXPECT_TRUE(cab->breakLight->IsActive());
    EXPECT_FALSE(cab->breakAudio->IsPlaying());

    AccelerateTo(12);
    EXPECT_FALSE(cab->breakLight->IsActive());
    Hold({"Down"});
    // The hiss comes only with a stop from speed, and must be over 4 s later although the brake is
    // still held.
    EXPECT_LT(PassUntil([&] { return cab->breakAudio->IsPlaying(); }), 2);
    Pass(4);
    EXPECT_FALSE(cab->breakAudio->IsPlaying());
}

TEST_F(Cab, ReversingShowsItsLetterAndLampAndBeeps) {
    TapKey(*this, "R");
    AccelerateTo(10);
    EXPECT_EQ(cab->dirText->Text(), "R");
    EXPECT_TRUE(cab->backRunLight->IsActive());
    EXPECT_LT(PassUntil([] { return Sounds::IsPlaying("CarBackSound"); }), 1.1);
    Hold({"Down"});
    Pass(3);
    EXPECT_FALSE(Sounds::IsPlaying("CarBackSound"));
}

TEST_F(Cab, TheRadioNamesItsTrackAndFallsStillAfterTheLast) {
    SceneObject& button = cab->ui->audioButton->Object();
    // The list holds Seafront and Overdrive, so the first click moves to the second track and the
    // next one runs off the end, which hides the title and flattens the bars.
    ASSERT_TRUE(Click(*this, button));
    EXPECT_EQ(cab->ui->audioMusicText->Text(), "OVERDRIVE");
    ASSERT_TRUE(Click(*this, button));
    Pass(0.6);
    EXPECT_FALSE(cab->ui->audioMusicText->Object().IsActive());
    EXPECT_EQ(cab->radioui->bars[0]->Size(), Vec2(15, 0));
}

TEST_F(Cab, HardHitsShakeTheCameraAndCountOnlyInANoHitZone) {
    SmoothFollow& camera = *CarParkGameRule::single->followCamera;
    camera.ChangeCameraByName("Camera1", false);
    tasks->isInCanNotHitTrigger = true;
    // 5 is the lowest speed that counts. In the zone, 4.9 adds nothing and the two hits at 5 make
    // a total of 2, one of them a car; the hit at 9 comes after leaving the zone and is not
    // counted.
    Hit(4.9f, "NpcCar");
    EXPECT_FALSE(camera.isShaking);
    Hit(5, "NpcCar");
    Hit(5, "Wall");
    EXPECT_TRUE(camera.isShaking);
    tasks->isInCanNotHitTrigger = false;
    Hit(9, "NpcCar");
    EXPECT_EQ(tasks->totalHitTimes, 2);
    EXPECT_EQ(tasks->npcHitTimes, 1);
}

TEST_F(Cab, OnlyPassengersOnBoardScreamAtACrash) {
    Hit(9, "Wall");
    EXPECT_FALSE(Sounds::IsPlaying("PeopleScream2"));
    // An empty entry is enough to put somebody on board. The gentle hit that follows shows that a
    // passenger alone does not set off the scream.
    BusContainer::GetSington()->inbusPersons.emplace_back();
    Hit(1, "Wall");
    EXPECT_FALSE(Sounds::IsPlaying("PeopleScream2"));
    Hit(9, "Wall");
    EXPECT_TRUE(Sounds::IsPlaying("PeopleScream2"));
}

TEST_F(Cab, TheBusTakesNewPaintAndUpgradesWhenTold) {
    const auto record = GameDataExtensions::Fetch<CarRecord>("car1");
    record->nowpaint = record->paint_list.Get().at(2);
    record->nowLevel = 2;
    // The record is changed before the post, and no frame passes before the checks, so the bus
    // must reread it within this call. Index 2 of the paint list is the texture numbered 3.
    NotificationCenter::DefaultCenter().PostNotification(nullptr, "FreashPartyBusSurface");
    EXPECT_EQ(bus->Get<PartyBus>()->body->GetTexture("_MainTex")->path, "CarTex/car1_Paint3");
    EXPECT_EQ(bus->steerAngle, record->handl + 2 * record->handlAdd);
}

} // namespace
