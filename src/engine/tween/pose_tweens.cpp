/*
 * Builds the tweens that move, scale, turn and shake a transform. Plain values go through
 * TweenProperty or TweenValue, while turns and shakes supply their own beginning, which runs when
 * the delay ends and returns the motion. The motions hold the transform by reference, which works
 * because a tween ends with its target.
 */
#include "engine/tween/pose_tweens.h"

#include "engine/core/random.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

/// The turn at each progress, from a start rotation.
std::function<Quat(float)> PlanTurn(Quat start, Vec3 degrees, TurnKind kind, bool relative) {
    // Multiplying from the left turns about the world's axes, from the right about the object's
    // own. Both add to the start whether or not the tween is relative.
    if (kind == TurnKind::AddInWorld)
        return [=](float progress) { return FromAngles(degrees * progress) * start; };
    if (kind == TurnKind::AddLocally)
        return [=](float progress) { return start * FromAngles(degrees * progress); };

    const Vec3 from = ToAngles(start);
    // An absolute turn from 350 to 10 degrees is 10 - 350 = -340 when Full; Shortest replaces that
    // with the short way round, axis by axis.
    Vec3 turn = relative ? degrees : degrees - from;
    if (kind == TurnKind::Shortest && !relative)
        turn = {TurnBetween(from.x, degrees.x), TurnBetween(from.y, degrees.y), TurnBetween(from.z, degrees.z)};
    return [=](float progress) { return FromAngles(from + turn * progress); };
}

Tween TweenRotation(Transform& pose, Quat (Transform::*get)() const, void (Transform::*set)(Quat), Vec3 degrees,
                    float seconds, TurnKind kind) {
    return Tween(pose, seconds, [=, &pose](bool relative) -> Tween::Motion {
        const auto turn = PlanTurn((pose.*get)(), degrees, kind, relative);
        return [=, &pose](float progress) { (pose.*set)(turn(progress)); };
    });
}

/// The offsets that a shake passes through, the first and the last being zero.
std::vector<Vec3> PlanJolts(const Shake& shake, float seconds) {
    // At least 2, so that even a very brief shake gets one jolt between its two zeros. Ten jolts a
    // second for 0.5 seconds give 5: four jolts, with reaches of 4/4, 3/4, 2/4 and 1/4 of the
    // strength.
    const int count = std::max(Truncate(shake.jolts * seconds), 2);
    std::vector<Vec3> offsets{Vec3(0)};
    float angle = Chance().Float(0, 360);
    for (int jolt = 1; jolt < count; ++jolt) {
        angle += 180 + Chance().Float(-shake.scatter, shake.scatter);
        const Quat tilt = AboutAxis(upAxis, Chance().Float(-shake.scatter, shake.scatter));
        const float reach = shake.strength * static_cast<float>(count - jolt) / static_cast<float>(count - 1);
        offsets.push_back(tilt * AboutAxis(forwardAxis, angle) * rightAxis * reach);
    }
    offsets.emplace_back(0);
    return offsets;
}

} // namespace

Tween TweenPosition(Transform& pose, Vec3 end, float seconds) {
    return TweenProperty(pose, &Transform::Position, &Transform::SetPosition, end, seconds);
}

Tween TweenLocalPosition(Transform& pose, Vec3 end, float seconds) {
    return TweenProperty(pose, &Transform::LocalPosition, &Transform::SetLocalPosition, end, seconds);
}

Tween TweenHeight(Transform& pose, float end, float seconds) {
    const auto get = [&pose] { return pose.Position().y; };
    // The position is read anew at each write, so x and z may be moved by something else
    // meanwhile.
    const auto set = [&pose](float height) { pose.SetPosition(Level(pose.Position()) + upAxis * height); };
    return TweenValue(pose, get, set, end, seconds);
}

Tween TweenScale(Transform& pose, Vec3 end, float seconds) {
    return TweenProperty(pose, &Transform::LocalScale, &Transform::SetLocalScale, end, seconds);
}

Tween TweenAngles(Transform& pose, Vec3 degrees, float seconds, TurnKind kind) {
    return TweenRotation(pose, &Transform::Rotation, &Transform::SetRotation, degrees, seconds, kind);
}

Tween TweenLocalAngles(Transform& pose, Vec3 degrees, float seconds, TurnKind kind) {
    return TweenRotation(pose, &Transform::LocalRotation, &Transform::SetLocalRotation, degrees, seconds, kind);
}

Tween TweenShake(Transform& pose, const Shake& shake, float seconds) {
    const auto begin = [=, &pose](bool) -> Tween::Motion {
        return [=, &pose, rest = pose.LocalPosition(), offsets = PlanJolts(shake, seconds)](float progress) {
            const int lastLeg = static_cast<int>(offsets.size()) - 2;
            const float along = Saturate(progress) * static_cast<float>(lastLeg + 1);
            // Six offsets make five legs: progress 0.5 gives 2.5, halfway along leg 2. At progress
            // 1 the limit keeps leg at 4, as leg + 1 would otherwise run past the offsets.
            const int leg = std::min(Truncate(along), lastLeg);
            const Vec3 offset = Blend(offsets[leg], offsets[leg + 1], along - static_cast<float>(leg));
            pose.SetLocalPosition(rest + (shake.wholeUnits ? glm::round(offset) : offset));
        };
    };
    // Linear, so that the legs all take the same time.
    return Tween(pose, seconds, begin).Eased(Ease::Linear);
}

} // namespace engine
