#pragma once

#include "driving/vehicle/vehicle_controller.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

/// A bus on a wide, flat ground, driven by the keys of the real control panel.
class ProvingGround : public EngineTest {
public:
    void MakeGround(float slopeDegrees = 0) {
        Make(fmt::format("{{layer: Ground, angles: [{}, 0, 0], components: {{BoxCollider: {}}}}}", -slopeDegrees,
                         "{center: [0, -1, 0], size: [1500, 2, 1500]}"));
    }

    /// The cab is left out, as it needs a level.
    void MakeBus(std::string_view path, float height = 0) {
        bus = &Make<VehicleController>(
            fmt::format("{{from: {}, position: [0, {}, 0], set: {{CarMachineCtrl.enabled: false}}}}", path, height));
        body = bus->Get<engine::RigidBody>();
        engine::Instantiate("MobileCarControl");
        Frames(2);
    }

    /// Holds exactly these keys from now on.
    static void Hold(std::initializer_list<std::string_view> keys) {
        for (std::string_view key : {"Up", "Down", "Left", "Right"})
            if (std::ranges::count(keys, key))
                engine::Input::PressKey(key);
            else
                engine::Input::ReleaseKey(key);
    }

    /// The seconds that it took; a minute at most.
    float PassUntil(const std::function<bool()>& condition) {
        int frames = 0;
        for (; !condition() && frames < 60 * framesPerSecond; ++frames)
            Frames();
        return frames / framesPerSecond;
    }

    float AccelerateTo(float kmh) {
        Hold({"Up"});
        return PassUntil([&] { return bus->speed >= kmh; });
    }

    engine::Vec3 Position() const { return bus->Pose().Position(); }
    /// Degrees from upright.
    float Tilt() const { return engine::AngleBetween(bus->Pose().Up(), engine::upAxis); }

    engine::Ref<VehicleController> bus;
    engine::Ref<engine::RigidBody> body;
};
