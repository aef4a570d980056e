/*
 * Thins out the waiting walkers on the first frame, then on ParkOK sends the rest off one by one.
 * SendWalker and NextPeople call each other through a timer until the list is used up. Meanwhile
 * OnFrame waits until nobody on the list is outside, and then ends the stop.
 */
#include "driving/world/passengers/bus_park_mission.h"

#include "foundation/notifications/notification_center.h"
#include "foundation/widgets/tweens/ui_tween.h"

using namespace engine;

namespace {

constexpr int fewestRemoved = 3;
constexpr int mostRemoved = 4;
constexpr float timeBetweenWalkers = 2; // seconds

} // namespace

void BusParkMission::OnFirstFrame() {
    // The upper bound is excluded, so 3 or 4 go, or fewer when the list runs out.
    for (int left = Chance().Int(fewestRemoved, mostRemoved + 1); left > 0 && !list.empty(); --left) {
        const auto removed = list.begin() + Chance().Int(0, std::ssize(list));
        (*removed)->Object().Destroy();
        list.erase(removed);
    }
}

void BusParkMission::ParkOK(SceneObject& box) {
    detect = true;
    info = box.Get<BusRoadInfo>();
    SendWalker();
    UITween::ShowTween("OpenBusDoor");
    Pose().SetLocalScale(Vec3(0));
}

void BusParkMission::NextPeople() {
    ++nowindex;
    SendWalker();
}

void BusParkMission::SendWalker() {
    // This ends the timer chain: three walkers leave at 0, 2 and 4 seconds, and the call at 6
    // finds index 3.
    if (nowindex >= std::ssize(list))
        return;
    list[nowindex]->WalkToTarget(info->list);
    InvokeAfter(timeBetweenWalkers, &BusParkMission::NextPeople);
}

void BusParkMission::OnFrame() {
    if (!detect || DancePeople::AnyIsOutside(list))
        return;
    Ref(Object().Parent())->Destroy();
    UITween::HideTween("OpenBusDoor2");
    NotificationCenter::DefaultCenter().PostNotification(this, "BusPeopleGoInOver");
}
