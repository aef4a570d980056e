/*
 * Enters career mode and uses a stored flag to choose the scene that follows.
 */
#include "frontend/screens/title/career.h"

#include "engine/storage/stored_settings.h"
#include "foundation/data/mode_info.h"
#include "foundation/sceneflow/change_scene.h"

using namespace engine;

void StartCareer() {
    constexpr auto startedBeforeKey = "FristTime";

    ModeInfo::GetSington()->SetIsFreeMode(false);
    if (StoredSettings::Int(startedBeforeKey, 0) != 0)
        return ChangeScene::StartChange("LevelSelect");

    // Written before the scene change, so each later start goes to LevelSelect.
    StoredSettings::SetInt(startedBeforeKey, 1);
    ChangeScene::StartChange("Help");
}
