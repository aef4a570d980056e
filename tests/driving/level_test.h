#pragma once

#include "driving/level/car_park_game_rule.h"
#include "driving/level/hud/car_park_ui_ctrl.h"
#include "driving/level/in_game_mission.h"
#include "driving/vehicle/vehicle_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/storage/stored_settings.h"
#include "support/engine_test.h"

/// The real driving scene with an empty plain in place of the town, and a level script of the test's own.
class LevelTest : public EngineTest {
public:
    /// The steps follow the start step, at the origin. Returns once the bus has landed and the second step runs.
    void Play(std::string_view steps = "", std::string_view town = "") {
        Load(steps, town);
        Pass(2);
    }

    void Load(std::string_view steps = "", std::string_view town = "") {
        const std::string script = fmt::format("children:\n- from: Steps/Start\n{}", steps);
        WriteContent("templates/Level/Level1.yaml", script);
        WriteContent("templates/Level/Level_FreeMode.yaml", script);
        WriteContent("scenes/ingame/town.yaml", fmt::format("{}\n{}\n", plain, town.empty() ? noTraffic : town));
        // The fuel gauge, the gift and the skip belong to the floor above.
        WriteContent("scenes/ingame/free_ride.yaml", "[]");
        WriteContent("templates/Rewards/LevelSkip.yaml", "rect: {}");
        engine::Scenes::Load("ingame");
        Frames();
    }

    /// Stands the bus there, at rest, and lets the triggers notice.
    void PutBus(engine::Vec3 position, float yaw = 0) {
        Bus().Pose().Place(position, engine::FromAngles({0, yaw, 0}));
        Bus().Get<engine::RigidBody>()->Halt();
        Frames(3);
    }

    static CarParkGameRule& Rule() { return *CarParkGameRule::single; }
    static InGameMission& Record() { return *Rule().ingameMission; }
    static CarParkUICtrl& Hud() { return *Rule().uiCtrl; }
    static VehicleController& Bus() { return *Rule().userCar; }

private:
    static constexpr std::string_view plain =
        "- {layer: Ground, components: {BoxCollider: {center: [0, -1, 0], size: [2000, 2, 2000]}}}";
    static constexpr std::string_view noTraffic = "- {name: Traffic, components: {EasyTrafficSystem: }}";
};
