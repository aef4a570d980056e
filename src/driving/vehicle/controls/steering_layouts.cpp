/*
 * Shows the steering layout that the stored settings name. CtrlChoose writes the choice and marks
 * it in its own list, while CarControlUI reads it back whenever FreashCtrl runs. Choose posts no
 * notification itself.
 */
#include "driving/vehicle/controls/steering_layouts.h"

#include "engine/storage/stored_settings.h"
#include "foundation/notifications/notification_center.h"

using namespace engine;

namespace {

constexpr std::string_view choiceKey = "CtrlType";
constexpr int layoutCount = 3;

/// A number that names no layout reads as the first.
int ValidLayout(int id) {
    return id >= 0 && id < layoutCount ? id : 0;
}

void ShowOnly(const std::vector<Ref<SceneObject>>& objects, int id) {
    for (Ref<SceneObject> object : objects)
        object->SetActive(false);
    // Each list needs an entry for every layout, as at() throws past the end.
    objects.at(id)->SetActive(true);
}

} // namespace

void CarControlUI::OnFirstFrame() {
    // Observing comes first, so that the post below reaches this object too and shows the initial
    // layout.
    NotificationCenter::DefaultCenter().AddObserver(this, "FreashCtrl");
    NotificationCenter::DefaultCenter().PostNotification(this, "FreashCtrl");
}

void CarControlUI::FreashCtrl() {
    ChangeCtrl(StoredSettings::Int(choiceKey));
}

void CarControlUI::ChangeCtrl(int id) {
    nowId = ValidLayout(id);
    ShowOnly(contrls, nowId);
}

void CtrlChoose::OnFirstFrame() {
    nowChoose = ValidLayout(StoredSettings::Int(choiceKey));
    Freash();
}

void CtrlChoose::Freash() {
    ShowOnly(yess, ValidLayout(nowChoose));
}

void CtrlChoose::Choose(int id) {
    nowChoose = id;
    // Stored as given; a stray 7 would be read back as 0.
    StoredSettings::SetInt(choiceKey, id);
    Freash();
}
