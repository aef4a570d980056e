/*
 * Ties a freeze lock in TimeManager to an object being enabled. Enabling takes the lock and
 * disabling releases it, each only if its own flag or a scene keyword allows.
 */
#include "foundation/audio_time/time_freezer.h"

#include "foundation/audio_time/time_manager.h"

using namespace engine;

void TimeFreezer::CheckFreezeTime() {
    if (alwaysFreeze || CheckSceneKeywords())
        FreezeTime();
}

void TimeFreezer::CheckUnFreezeTime() {
    if (alwaysUnFreeze || CheckSceneKeywords())
        UnFreezeTime();
}

bool TimeFreezer::CheckSceneKeywords() const {
    // Both sides are uppercased, so the keyword "boss" matches a scene named "BossRoom".
    const std::string scene = ToUpper(Scenes::ActiveName());
    return std::ranges::any_of(freezeTimeSceneKeywords,
                               [&](const std::string& keyword) { return Contains(scene, ToUpper(keyword)); });
}

void TimeFreezer::FreezeTime(SceneObject& item) {
    TimeManager::FreezeTime(item);
}

void TimeFreezer::UnFreezeTime(SceneObject& item) {
    TimeManager::UnFreezeTime(item);
}
