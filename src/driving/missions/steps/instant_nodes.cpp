/*
 * Runs steps that do their work inside MissionStart. Each calls the base start first, and all but
 * SuccessNode then complete themselves in the same call, without waiting for a frame.
 */
#include "driving/missions/steps/instant_nodes.h"

#include "driving/level/car_park_game_rule.h"
#include "engine/audio/sounds.h"
#include "foundation/notifications/notification_center.h"
#include "foundation/widgets/tweens/ui_tween.h"

using namespace engine;

void DoorNode::MissionStart() {
    MissionNode::MissionStart();
    if (isOpen) {
        UITween::ShowTween("Door");
        Sounds::Play("Door_Open");
    } else {
        UITween::HideTween("Door");
    }
    MissionComplete();
}

void CompleteOneMission::GetExData() {
    MissionNode::GetExData();
    RegisterFields({"missionIndex"});
}

void CompleteOneMission::MissionStart() {
    MissionNode::MissionStart();
    CarParkGameRule::single->CompleteInGameMission(missionIndex);
    MissionComplete();
}

void NoUseNode::MissionStart() {
    MissionNode::MissionStart();
    MissionComplete();
}

void SuccessNode::MissionStart() {
    MissionNode::MissionStart();
    // The step does not complete itself here; what follows is left to the observers of this
    // notification.
    NotificationCenter::DefaultCenter().PostNotification(this, "MissionComplete");
}
