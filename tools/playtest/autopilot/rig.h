#pragma once

#include "driving/vehicle/vehicle_controller.h"
#include "playtest/autopilot/map/footprint.h"

namespace autopilot {

/// Where the bus stands, by the middle of its rear axle, and which way its trailer points.
struct Stance {
    Pose bus;
    float trailerHeading = 0;
};

/// The player's bus with its trailer, if it pulls one: its measures, and how it moves when its tyres do not slide.
class Rig {
public:
    explicit Rig(VehicleController& vehicle);

    VehicleController& Vehicle() const { return *vehicle; }
    bool Owns(const engine::SceneObject& object) const;
    bool HasTrailer() const { return static_cast<bool>(trailer); }
    float Height() const { return height; }
    float Wheelbase() const { return wheelbase; }
    /// Metres from the rear axle forward to the middle of the hull.
    float HullOffset() const { return hull.middle.y; }

    Stance Now() const;
    /// Metres a second, negative in reverse.
    float Speed() const;
    Footprint Hull(const Pose& bus) const;
    Footprint TrailerHull(const Stance& stance) const;

    /// The axle that is kept on course: the bus's rear one, but the trailer's when that is pushed.
    Pose Leader(const Stance& stance, int direction) const;
    /// The curvature that the bus must drive for the leader to drive the given one.
    float BusCurvature(const Stance& stance, int direction, float leaderCurvature) const;
    /// The distance is negative in reverse.
    Stance Advance(const Stance& stance, float distance, float busCurvature) const;

    /// The tightest circle that a plan may ask for; it leaves some lock for corrections.
    float PlanningRadius() const { return planningRadius; }
    /// Metres a second up to which that curvature can be steered.
    float SpeedFor(float curvature) const;

private:
    Pose TrailerAxle(const Stance& stance) const;

    engine::Ref<VehicleController> vehicle;
    engine::Ref<engine::RigidBody> body, trailer;
    engine::Vec3 rearAxle{0};
    float wheelbase = 0, height = 0, planningRadius = 0;
    /// From the rear axle back to the hitch, and from there back to the trailer's axle.
    float hitchOffset = 0, drawLength = 0;
    /// As their own axles see them.
    Footprint hull, trailerHull;
};

} // namespace autopilot
