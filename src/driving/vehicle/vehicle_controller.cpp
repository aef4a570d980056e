/*
 * Each physics step measures the speed, reads the axes and passes them to Steer, Drive and Brake,
 * which set the angles and forces of the wheel colliders. Steering, throttle and brake follow the
 * wanted values at limited rates. The order matters, as Brake works with the throttle that Drive
 * has just set. Apart from this, collisions play a crash clip, and MakeAudioSource builds sources
 * for this class and for others.
 */
#include "driving/vehicle/vehicle_controller.h"

#include "driving/world/passengers/bus_container.h"
#include "engine/input/virtual_axis.h"
#include "engine/physics/collider.h"
#include "foundation/audio_time/sound_setting.h"

using namespace engine;

namespace {

constexpr float step = Clock::physicsStep;

// How fast the machine follows the controls, in full strokes a second. The slow throttle lets a tap move the bus by a
// hand's breadth.
constexpr float steeringRate = 2.5f;
// Full throttle is reached in half a second, full braking in a quarter.
constexpr float throttleRate = 2;
constexpr float brakeRate = 4;

// Metres a second squared.
constexpr float corneringPerDegree = 0.095f; // sideways at full lock and high speed, for each degree of steerAngle
constexpr float rollingDrag = 0.08f;
constexpr float engineDrag = 0.4f;

// Metres a second.
constexpr float standstill = 0.3f;
constexpr float holdingSpeed = 0.6f; // below it, a bus without throttle brakes by itself, and so stays put on a slope
constexpr float crashStep = 4;       // from one crash clip to the next

constexpr std::string_view audioHolder = "AudioSources";

float Axis(std::string_view name) {
    return glm::clamp(VirtualAxis::Read(AxisLayer::Main, name), -1.0f, 1.0f);
}

} // namespace

void VehicleController::OnEnable() {
    body = Get<RigidBody>();
    // Measured in the bus's own space, so its heading does not matter. Both lists need a wheel,
    // and the first front wheel gives the half track for both sides.
    const Vec3 front = Pose().ToLocal(frontWheels.at(0)->Pose().Position());
    const Vec3 rear = Pose().ToLocal(rearWheels.at(0)->Pose().Position());
    wheelbase = front.z - rear.z;
    halfTrack = std::abs(front.x);
}

void VehicleController::OnPhysicsStep() {
    const float rolling = body->LocalVelocity().z;
    speed = std::abs(rolling) * kmhPerMetreASecond;

    const float pedal = canControl ? Axis("Vertical") : 0;
    // A pedal against the motion brakes first. Rolling forward at 5 m/s, a pedal of -1 gives a
    // brake of 1 and leaves no drive; once the bus is down to 0.3 m/s, the same pedal drives it
    // backwards.
    const bool pedalBrakes = pedal * rolling < 0 && std::abs(rolling) > standstill;
    const float brakePedal = canControl ? std::max(Axis("Jump"), pedalBrakes ? std::abs(pedal) : 0) : 1;
    Steer(canControl ? Axis("Horizontal") : 0, rolling);
    Drive(engineRunning ? pedal * (1 - brakePedal) : 0, rolling);
    Brake(brakePedal, rolling);
}

float VehicleController::TurnRadius(float metresASecond) const {
    // The tangent gives the circle's radius at the inner wheel, and the half track moves it to the
    // middle of the axle. With a wheelbase of 5 m, a half track of 1 m and 45 degrees, that is 5 +
    // 1 = 6 m.
    const float byLock = wheelbase / std::tan(glm::radians(steerAngle)) + halfTrack;
    // The radius at which the sideways acceleration, v²/r, just reaches its limit. For 10 m/s and
    // 45 degrees it is 100 / 4.275, or 23.4 m; joined with the 6 m above, the result is about 24
    // m.
    const float byComfort = metresASecond * metresASecond / (corneringPerDegree * steerAngle);
    return std::hypot(byLock, byComfort);
}

void VehicleController::Steer(float wanted, float rolling) {
    steering = Approach(steering, wanted, steeringRate * step);

    // Each wheel points along its own circle about the common centre, so that neither scrubs.
    const float curvature = steering / TurnRadius(rolling);
    for (Ref<WheelCollider> wheel : frontWheels) {
        const float side = std::copysign(halfTrack, wheel->Pose().LocalPosition().x);
        // The wheel on the inside of the bend turns further. With the 6 m circle, full right lock
        // gives 45 degrees on the right and about 35.5 on the left. Straight ahead the curvature
        // is 0 and so is the angle.
        wheel->steerAngle = glm::degrees(std::atan2(wheelbase * curvature, 1 - side * curvature));
    }
}

void VehicleController::Drive(float wanted, float rolling) {
    // Only the build-up is gradual: releasing the pedal or changing its direction cuts the
    // throttle to 0 at once.
    const bool letsGo = wanted * throttle < 0 || wanted == 0;
    throttle = letsGo ? 0 : Approach(throttle, wanted, throttleRate * step);

    float acceleration = 0;
    if (engineRunning)
        acceleration = drivetrain.Step(std::abs(throttle), throttle < 0 || rolling < -standstill, speed, maxSpeed);
    else
        drivetrain.StepStopped();
    engineRpm = drivetrain.Rpm();

    // Step gives a size without a direction, so the throttle's sign is put back here. The force
    // for the whole mass is shared equally by the rear wheels.
    for (Ref<WheelCollider> wheel : rearWheels)
        wheel->driveForce = std::copysign(acceleration, throttle) * body->mass / rearWheels.size();
}

void VehicleController::Brake(float wanted, float rolling) {
    const bool holds = throttle == 0 && std::abs(rolling) < holdingSpeed;
    // Grows from 0 to 1 over the first km/h above the limit and brings in at most half the brakes.
    // At 60.5 km/h with a limit of 60 it is 0.5, a quarter of full braking.
    const float overspeed = Saturate(speed - (rolling < 0 ? drivetrain.reverseSpeed : maxSpeed));
    brake = Approach(brake, holds ? 1 : wanted, brakeRate * step);
    // Under throttle the brake drops at once to what is asked for, or the hold on a slope would
    // drag as the bus pulls away.
    if (throttle != 0)
        brake = std::min(brake, wanted);

    // The wheels also carry the drag, which is greater with the throttle closed, so the bus slows
    // down when it coasts.
    const float slowing = braking * std::max(brake, overspeed / 2) + (throttle == 0 ? engineDrag : rollingDrag);
    const float force = slowing * body->mass / (frontWheels.size() + rearWheels.size());
    for (const auto* axle : {&frontWheels, &rearWheels})
        for (Ref<WheelCollider> wheel : *axle)
            wheel->brakeForce = force;
}

void VehicleController::OnCollision(const Collision& collision) {
    const float excess = glm::length(collision.relativeVelocity) - minimumCollisionForce;
    if (collision.points.empty() || excess < 0 || crashClips.empty())
        return;

    // An impact of 11.5 m/s is 9 above the minimum, and 9 / 4 picks clip 2, or the last one if the
    // list is shorter. The list cannot be empty here, so size() - 1 does not wrap round.
    const size_t heaviness = std::min<size_t>(excess / crashStep, crashClips.size() - 1);
    MakeAudioSource(Object(), "crashSound", 20, 100, 1, crashClips[heaviness], false, true, true);
    AddPersonScream();
}

void VehicleController::AddPersonScream() {
    if (const BusContainer* roster = BusContainer::GetSington(); roster && !roster->inbusPersons.empty())
        Sounds::Play("PeopleScream2");
}

// With destroyWhenFinished the source goes when its clip ends, so the caller must not keep the
// reference.
AudioSource& VehicleController::MakeAudioSource(SceneObject& owner, std::string name, float minDistance,
                                                float maxDistance, float volume, Asset<AudioClip> clip, bool loop,
                                                bool playAtOnce, bool destroyWhenFinished) {
    // The holder is made at the owner's first sound and shared by the later ones.
    SceneObject* holder = owner.FindChild(audioHolder);
    if (!holder)
        holder = &SceneObject::Create(std::string(audioHolder), &owner);

    AudioSource& source = SceneObject::Create(std::move(name), holder).Add<AudioSource>();
    source.clip = std::move(clip);
    source.volume = volume;
    source.loop = loop;
    source.spatialBlend = 1;
    source.minDistance = minDistance;
    source.maxDistance = maxDistance;
    source.playAtOnce = playAtOnce;
    source.destroyWhenDone = destroyWhenFinished;
    if (playAtOnce)
        source.Play();
    SoundSetting::AdditionSoundAudio(&source, true);
    return source;
}
