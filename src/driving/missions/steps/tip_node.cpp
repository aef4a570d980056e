/*
 * Shows a hint after a delay and waits for a tap to end the step. The hint is a root object while
 * shown and returns under this node on completion, which also resumes the game.
 */
#include "driving/missions/steps/tip_node.h"

#include "driving/level/car_park_game_rule.h"
#include "driving/level/hud/tip.h"
#include "engine/input/input.h"

using namespace engine;

void TipNode::MissionInit() {
    MissionNode::MissionInit();
    tip->SetActive(false);
}

void TipNode::MissionStart() {
    MissionNode::MissionStart();
    InvokeAfter(delayTime, &TipNode::ShowTip);
}

void TipNode::ShowTip() {
    tip->SetParent(nullptr);
    tip->SetActive(true);
    Tip::PauseForReading(*this, readOver);
}

void TipNode::OnFrame() {
    if (readOver && Input::WasPointerPressed()) {
        // Cleared first, so a further tap does not complete the step twice.
        readOver = false;
        MissionComplete();
    }
}

void TipNode::MissionComplete() {
    tip->SetActive(false);
    tip->SetParent(&Object());
    CarParkGameRule::Resume();
    MissionNode::MissionComplete();
}
