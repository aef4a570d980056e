/*
 * Rolls a chance when the item is created and, if it passes, steps a schedule kept in stored
 * settings; a miss on either scales the item to zero.
 */
#include "services/house_ads/hollet_item_show_ctrl.h"

#include "engine/storage/stored_settings.h"

using namespace engine;

void HolletItemShowCtrl::OnCreate() {
    // A failed roll does not move the schedule on.
    if (Chance().Float() > showChangce || !AdvanceSchedule())
        Pose().SetLocalScale(Vec3(0));
}

bool HolletItemShowCtrl::AdvanceSchedule() {
    if (showCount.empty())
        return true;

    const std::string timesKey = saveKey + "Timse";
    const std::string stageKey = saveKey + "Index";
    const int lastStage = static_cast<int>(showCount.size()) - 1;
    const int stage = std::clamp(StoredSettings::Int(stageKey), 0, lastStage);
    const int timesHidden = StoredSettings::Int(timesKey);

    // With showCount {2, 3} the item is hidden twice, shown, hidden three times, shown, and from
    // then on hidden three times before each showing.
    const bool isDue = timesHidden >= showCount[stage];
    StoredSettings::SetInt(timesKey, isDue ? 0 : timesHidden + 1);
    if (isDue && stage < lastStage)
        StoredSettings::SetInt(stageKey, stage + 1);
    return isDue;
}

void HolletComponentEx::SetPX(SDKComponent& t, float newX) {
    const Vec3 position = t.Pose().Position();
    t.Pose().SetPosition({newX, position.y, position.z});
}
