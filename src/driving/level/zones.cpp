/*
 * Turns trigger contacts into level events. A zone first checks which collider touched it, then
 * posts a notification or acts on the game rule. The BusZone kinds share one path: entering and
 * leaving become SetBusInside(true) and SetBusInside(false), and the derived zone supplies the
 * effect.
 */
#include "driving/level/zones.h"

#include "driving/level/bus_parts.h"
#include "driving/level/car_park_game_rule.h"
#include "driving/level/in_game_mission.h"
#include "foundation/notifications/notification_center.h"

using namespace engine;

void EndTriger::OnTriggerEnter(Collider& other) {
    if (IsBusBody(other))
        NotificationCenter::DefaultCenter().PostNotification(this, "MissionComplete");
}

void DeadZone::OnTriggerEnter(Collider& other) {
    if (IsDetectionBox(other))
        CarParkGameRule::single->CarDead();
}

void BusZone::OnTriggerEnter(Collider& other) {
    if (IsDetectionBox(other))
        SetBusInside(true);
}

void BusZone::OnTriggerLeave(Collider& other) {
    if (IsDetectionBox(other))
        SetBusInside(false);
}

void CanNotHitTrigger::SetBusInside(bool inside) {
    // AddHit and AddNpcHit add this flag as 0 or 1, so hits outside leave the counts unchanged.
    CarParkGameRule::single->ingameMission->isInCanNotHitTrigger = inside;
}

void OtherMissionTrigger::SetBusInside(bool inside) {
    inside ? CarParkGameRule::single->ChangeToLookOther() : CarParkGameRule::single->ChangeToLookMain();
}

void UseCarBackCameraTrigger::SetBusInside(bool inside) {
    inside ? CarParkGameRule::single->ChangeBackCameraAngle45() : CarParkGameRule::single->ChangeBackCameraAngle0();
}

void UseCarBackCameraTrigger::OnDisable() {
    // Puts the angle back even if the bus is still inside. The rule may already be gone by then.
    if (CarParkGameRule::single)
        SetBusInside(false);
}

void GoodTriger::OnFirstFrame() {
    // Without a parent, the goods no longer follow the object they were placed under.
    for (const Ref<Transform> good : goods)
        good->Object().SetParent(nullptr);
}

void GoodTriger::Count(const Collider& other, int change) {
    if (other.Object().name != "good")
        return;
    totleGoods += change;
    NotificationCenter::DefaultCenter().PostNotification(this, "GoodChange");
}

void OutSideTriger::OnTriggerEnter(Collider& other) {
    if (IsBusBody(other))
        NotificationCenter::DefaultCenter().PostNotification(this, "OutSide");
}
