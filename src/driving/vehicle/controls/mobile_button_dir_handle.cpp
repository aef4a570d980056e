/*
 * Turns presses on two arrow buttons into a smoothed steering value. The handlers only record what
 * is held; OnFrame derives a target from that and moves the axis toward it.
 */
#include "driving/vehicle/controls/mobile_button_dir_handle.h"

#include "driving/vehicle/controls/event_trigger_listener.h"

using namespace engine;

void MobileButtonDirHandle::OnCreate() {
    EventTriggerListener& right = EventTriggerListener::Get(*addButton);
    right.onDown.Add(this, &MobileButtonDirHandle::OnAddDown);
    right.onUp.Add(this, &MobileButtonDirHandle::OnAddUp);

    EventTriggerListener& left = EventTriggerListener::Get(*subButton);
    left.onDown.Add(this, &MobileButtonDirHandle::OnSubDown);
    left.onUp.Add(this, &MobileButtonDirHandle::OnSubUp);
}

void MobileButtonDirHandle::OnFrame() {
    // Both held would cancel out to 0, so the last press decides; one alone gives 1 or -1, and
    // none gives 0.
    const float target = isAdd && isSub ? lastDir : isAdd - isSub;
    // At the default 3 a second, centre to full takes a third of a second.
    nowValue = Approach(nowValue, target, responseSpeed * Clock::FrameTime());
    axis.Set(nowValue);
}

void MobileButtonDirHandle::OnAddDown(SceneObject*) {
    isAdd = true;
    lastDir = 1;
}

void MobileButtonDirHandle::OnAddUp(SceneObject*) {
    isAdd = false;
}

void MobileButtonDirHandle::OnSubDown(SceneObject*) {
    isSub = true;
    lastDir = -1;
}

void MobileButtonDirHandle::OnSubUp(SceneObject*) {
    isSub = false;
}
