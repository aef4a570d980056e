/*
 * The triggers count detection boxes, and ParkArea reads the counts each frame. With a box over
 * the center, touching a side sets the time back to 0, facing the wrong way holds it, and
 * otherwise CountTime adds the frame. When the time reaches completeTime, Succeed announces the
 * parking and ends the judging.
 */
#include "driving/missions/parking/park_area.h"

#include "driving/level/bus_parts.h"
#include "driving/level/car_park_game_rule.h"
#include "driving/level/in_game_mission.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/notifications/notification_center.h"

#include <ranges>

using namespace engine;

namespace {

constexpr int sideCount = 4;
constexpr float widestAngle = 45;         // degrees
constexpr float standingSpeed = 1;        // metres a second
constexpr float shareWhileRolling = 0.5f; // of the hold time

} // namespace

void ParkTriger::OnTriggerEnter(Collider& other) {
    if (!IsDetectionBox(other))
        return;
    ++hitCount;
    target = &other.Pose();
}

void ParkTriger::OnTriggerLeave(Collider& other) {
    if (!IsDetectionBox(other))
        return;
    --hitCount;
    target = nullptr;
    if (Object().name == "center" && CarParkGameRule::single)
        ++CarParkGameRule::single->ingameMission->parkFailTimes;
}

void ParkInfo::SetBar(float fraction) {
    bar->fillAmount = fraction;
}

void ParkArea::OnFrame() {
    if (succeed)
        return;
    if (center->hitCount < 1)
        return RemoveBar();

    const Ref<RigidBody> bus = center->target->Object().FindAbove<RigidBody>();
    targetSpeed = glm::length(Level(bus->Velocity()));
    if (TouchesASide()) {
        time = progress = 0;
        return;
    }
    if (!FacesTheRightWay())
        return;

    // Without a parkinfo template the parking is still counted, just with no bar.
    if (!bar && parkinfo)
        bar = Instantiate<ParkInfo>(parkinfo);
    CountTime();
    if (bar)
        bar->SetBar(progress);
    if (time >= completeTime)
        Succeed();
}

bool ParkArea::TouchesASide() const {
    // Looks at no more than the first four entries of Sides; a shorter list is fine.
    return std::ranges::any_of(Sides | std::views::take(sideCount),
                               [](Ref<ParkTriger> side) { return side->hitCount != 0; });
}

bool ParkArea::FacesTheRightWay() {
    // The angle is measured only when direction matters; otherwise it keeps its old value.
    if (needDir)
        angle = AngleBetween(Pose().Forward(), center->target->Forward());
    return !needDir || angle <= widestAngle;
}

void ParkArea::CountTime() {
    // Above 1 metre a second the time is capped at half: with completeTime 2, a rolling bus stops
    // at 1 second and cannot succeed until it slows. The cap also pulls back time already counted,
    // so 1.6 seconds drop to 1 if the bus speeds up.
    const float most = targetSpeed > standingSpeed ? completeTime * shareWhileRolling : completeTime;
    time = std::min(time + Clock::FrameTime(), most);
    progress = ShareBetween(0, completeTime, time);
}

void ParkArea::Succeed() {
    // Set before the messages go out, so that the parking already counts as done for whoever
    // receives them.
    succeed = true;
    RemoveBar();
    Object().Send("ParkOK", center->target->Object());
    NotificationCenter::DefaultCenter().PostNotification(this, ParkCompleteSendMessge);
}

void ParkArea::RemoveBar() {
    if (bar)
        bar->Object().Destroy();
}
