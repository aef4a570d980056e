/*
 * Each frame places the arrow at its target, turns it level towards the goal, hides it by scale,
 * and then works out the lean that the next frame will use.
 */
#include "driving/level/hud/mission_arrow.h"

using namespace engine;

namespace {

constexpr float nearestGoal = 20;    // metres
constexpr float farthestGoal = 5000; // metres

} // namespace

void MissionArrow::ChangeColor(float r, float g, float b, float a) {
    if (arrowMat)
        arrowMat->SetColor("_Color", {r, g, b, a});
}

void MissionArrow::OnAfterFrame() {
    if (!lookTarget)
        return Pose().SetLocalScale(Vec3(0));

    const Vec3 toGoal = Level(lookTarget->Position() - target->Position());
    Pose().Place(target->Position(), Facing(toGoal) * FromAngles(angleOffset));

    const float distance = glm::length(toGoal);
    // Shown from 20 to 5000 metres, measured level, so a difference in height does not count.
    Pose().SetLocalScale(Vec3(show && distance >= nearestGoal && distance <= farthestGoal ? 1 : 0));

    // The angle runs from 0 to 180. At 0 or 180 lengthwise is 1, giving 15 degrees of pitch and no
    // roll; at 90 it is 0, giving 20 of roll; at 45 it is 0.5, giving 7.5 and 10.
    const float turn = AngleBetween(Direction(Level(target->Forward())), Direction(Level(Pose().Forward())));
    const float lengthwise = std::abs(turn - 90) / 90;
    angleOffset.x = value1 * lengthwise;
    angleOffset.z = value2 * (1 - lengthwise);
}
