/*
 * Carries a body on a wheel without simulating the wheel as a body of its own. Before each step a
 * ray looks for ground below the mount, and its distance tells how far the spring is pressed.
 * Spring and drive act on the body as plain forces, while the bump stop, the brake and the
 * sideways grip become limits that the solver keeps during the step. Rise and Roll blend the
 * results for the moments between steps.
 */
#include "engine/physics/simulation/tyre.h"

#include "engine/core/clock.h"
#include "engine/physics/physics.h"
#include "engine/physics/simulation/space.h"

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

namespace engine {
namespace {

constexpr float step = Clock::physicsStep;
/// Metres below a hanging wheel at which the ground is seen, so that a fall ends exactly on the bump stop.
constexpr float lookAhead = 0.5f;
/// Metres a second at which a wheel that is past its bump stop lifts the body.
constexpr float bumpRecovery = 0.5f;
/// Ground that slopes more than this cosine against the body is a wall.
constexpr float steepestGround = 0.5f;

/// Limits on how fast points of one body move along given directions.
class PointLimits final : public btTypedConstraint {
public:
    struct Row {
        btVector3 point, direction;
        float speed;                 // wanted
        float leastForce, mostForce; // allowed to reach it
    };

    PointLimits(btRigidBody& body, const std::array<Row, 3>& rows)
        : btTypedConstraint(CONTACT_CONSTRAINT_TYPE, body), rows(rows) {}

    void getInfo1(btConstraintInfo1* info) override { *info = {static_cast<int>(rows.size()), 0}; }

    void getInfo2(btConstraintInfo2* info) override {
        int at = 0;
        for (const Row& row : rows) {
            // A point's speed along the direction is the body's velocity along it plus its spin
            // times this lever, so the two rows of numbers below describe that speed.
            const btVector3 lever = (row.point - m_rbA.getCenterOfMassPosition()).cross(row.direction);
            for (int axis = 0; axis < 3; ++axis) {
                info->m_J1linearAxis[at + axis] = row.direction[axis];
                info->m_J1angularAxis[at + axis] = lever[axis];
            }
            info->m_constraintError[at] = row.speed;
            // The solver limits impulses, so forces are multiplied by the step.
            info->m_lowerLimit[at] = row.leastForce * step;
            info->m_upperLimit[at] = row.mostForce * step;
            // Bullet lays its rows out this many numbers apart.
            at += info->rowskip;
        }
    }

    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

private:
    std::array<Row, 3> rows;
};

} // namespace

void Tyre::Mount(Body& body) {
    // Runs once the wheel first has a moving body to carry, and fixes the mount and the share of
    // the mass from the poses at that time.
    const btTransform toBody = ToBullet(body.owner.Pose()).inverse();
    mount = toBody(ToBullet(wheel.Pose().Position()));
    carried = &body.owner;

    // The shares that balance the body lengthwise; a single axle shares evenly.
    const std::vector<WheelCollider*> wheels = body.owner.Object().FindAllBelow<WheelCollider>();
    const auto along = [&](WheelCollider* other) { return toBody(ToBullet(other->Pose().Position())).z(); };
    float middle = 0, spread = 0;
    for (WheelCollider* other : wheels)
        middle += along(other) / wheels.size();
    for (WheelCollider* other : wheels)
        spread += (along(other) - middle) * (along(other) - middle);

    massShare = 1.0f / wheels.size();
    // The shares add up to 1 and balance at the centre of mass. Four wheels at z = 1 and -1 have a
    // spread of 4; with the centre at 0.2 the front ones carry 0.25 + 0.05 = 0.3 each and the rear
    // ones 0.2. Wheels nearly in line would divide by almost 0, hence the condition above.
    if (spread > wheel.radius * wheel.radius)
        massShare += (mount.z() - middle) * (body.CenterOfMass().z() - middle) / spread;
}

std::optional<RayHit> Tyre::FindGround(const Body& body, const btVector3& from, const btVector3& down, float length) {
    hits.clear();
    Space::Current().Cast(FromBullet(from), FromBullet(down), length, body.LayersMet(), Space::Kind::Solid, hits);
    // Wheels stand only on colliders without a body, and on slopes of up to 60 degrees from the
    // body's own upright.
    std::erase_if(hits, [&](const RayHit& hit) {
        return hit.collider->Body() || -down.dot(ToBullet(hit.normal)) < steepestGround;
    });
    if (hits.empty())
        return std::nullopt;
    return std::ranges::min(hits, {}, &RayHit::distance);
}

std::unique_ptr<btTypedConstraint> Tyre::Constrain() {
    riseBeforeStep = rise;
    // Stays 0 if the wheel finds no ground, so Roll then shows no turning.
    rollPerStep = 0;
    Body* body = CarryingBody();
    if (!body)
        return nullptr;

    const float swing = glm::two_pi<float>() * wheel.frequency; // radians a second
    // How far the spring gives under the weight it carries at rest. With a swing of 10 and a
    // gravity of 9.8 it would be 0.098 metres.
    const float sag = Physics::gravity / (swing * swing);
    const std::optional<Footing> footing = Press(*body, sag);
    if (!footing)
        return nullptr;
    return Hold(*body, *footing, swing, sag);
}

Body* Tyre::CarryingBody() {
    RigidBody* owner = carried ? carried.Get() : wheel.Object().FindAbove<RigidBody>();
    if (!owner || !owner->IsRunning() || !owner->Simulated().IsMoving())
        return nullptr;
    Body& body = owner->Simulated();
    if (!carried)
        Mount(body);
    return &body;
}

std::optional<Tyre::Footing> Tyre::Press(Body& body, float sag) {
    const btVector3 up = body.Pose().getBasis().getColumn(1);
    const float toGroundAtRest = wheel.travel + wheel.radius;
    // The ray starts where the wheel's centre is at full travel. With a travel of 0.1 and a radius
    // of 0.3, ground 0.4 away means pressed 0, the position at rest, and ground 0.25 away means
    // 0.15, which is 0.05 past the stop.
    const auto ground = FindGround(body, body.Pose()(mount) + up * wheel.travel, -up, toGroundAtRest + sag + lookAhead);
    const float pressed = ground ? toGroundAtRest - ground->distance : -sag;
    rise = glm::clamp(pressed, -sag, wheel.travel);
    // Ground may be seen while the wheel still hangs above it. It then bears no load, but the bump
    // stop can already slow the fall.
    onGround = pressed > -sag;
    if (!ground)
        return std::nullopt;
    return Footing{*ground, pressed};
}

std::unique_ptr<btTypedConstraint> Tyre::Hold(Body& body, const Footing& footing, float swing, float sag) {
    const btVector3 point = ToBullet(footing.ground.point), normal = ToBullet(footing.ground.normal);
    const btVector3 heading = body.Pose().getBasis() * ToBullet(AboutAxis(upAxis, wheel.steerAngle) * forwardAxis);
    // Both directions lie in the plane of the ground, whatever the tilt of the body.
    const btVector3 across = normal.cross(heading).normalized(), along = across.cross(normal);
    // Sideways grip acts this much higher than the ground, which changes how far the body leans in
    // a bend.
    const btVector3 leverPoint = point + normal * wheel.leverHeight;
    const btVector3 centre = body.rigid.getCenterOfMassPosition();
    const btVector3 velocity = body.rigid.getVelocityInLocalPoint(point - centre);
    skid = std::abs(body.rigid.getVelocityInLocalPoint(leverPoint - centre).dot(across));
    rollPerStep = glm::degrees(velocity.dot(along) / wheel.radius) * step;
    roll = WrapAngle(roll + rollPerStep);

    // An acceleration, not yet a force. At rest, with rise 0, it equals gravity, so the wheels
    // together carry just the body's weight.
    const float spring = swing * swing * (rise + sag) - 2 * wheel.damping * swing * velocity.dot(normal);
    // The ground can push but not pull.
    const float load = onGround ? std::max(spring, 0.0f) * massShare * body.owner.mass : 0;
    const float grip = load * wheel.grip;
    const float brake = std::min(wheel.brakeForce, grip);
    // Dynamics asks for constraints before it simulates, so this force counts in the coming step.
    body.rigid.applyForce(normal * load + along * glm::clamp(wheel.driveForce, -grip, grip), point - centre);

    // Short of the stop this is negative and lets the body sink just as far as is left: 0.1 metres
    // in a step of 0.02 seconds would allow 5 metres a second. Past the stop it turns positive,
    // and the cap keeps the body from being thrown up.
    const float towardsStop = std::min((footing.pressed - wheel.travel) / step, bumpRecovery);
    return std::make_unique<PointLimits>(body.rigid, std::array{
                                                         PointLimits::Row{point, normal, towardsStop, 0, SIMD_INFINITY},
                                                         PointLimits::Row{point, along, 0, -brake, brake},
                                                         PointLimits::Row{leverPoint, across, 0, -grip, grip},
                                                     });
}

float Tyre::Rise() const {
    return Blend(riseBeforeStep, rise, Clock::PhysicsStepShare());
}

float Tyre::Roll() const {
    // Takes back the part of the last turn that is not yet due: with a share of 0.25 and 8 degrees
    // a step, 6 degrees. Blending two wrapped angles would spin the wheel backwards where they
    // wrap.
    return roll - rollPerStep * (1 - Clock::PhysicsStepShare());
}

} // namespace engine
