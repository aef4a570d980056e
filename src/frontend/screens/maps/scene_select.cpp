/*
 * Makes a button for each map record and keeps track of the chosen one, whose description it
 * shows. It learns of a choice only through "FreashInfo", which the chosen button posts.
 */
#include "frontend/screens/maps/scene_select.h"

#include "engine/ui/graphics/label.h"
#include "foundation/data/game_data_extensions.h"
#include "foundation/sceneflow/change_scene.h"
#include "foundation/sceneflow/loading.h"
#include "foundation/ui/lists/level_list_maker.h"
#include "frontend/screens/maps/scene_button.h"
#include "frontend/screens/maps/unlock_animate.h"

using namespace engine;

void SceneSelect::OnFirstFrame() {
    const std::vector<std::string> keys = GameDataExtensions::GetKeysList<SceneDataRecord>();
    const std::vector<Ref<SceneObject>>& buttons = sceneCreator->MakeList(static_cast<int>(keys.size()));
    for (size_t index = 0; index < buttons.size(); ++index)
        Ref(buttons[index]->Get<SceneButton>())->LoadData(keys[index]);

    NotificationCenter& center = NotificationCenter::DefaultCenter();
    // Observes before posting, because the chosen button answers "FreashSceneChoose" with
    // "FreashInfo". The records are loaded earlier still, as a button without one ignores the
    // message.
    center.AddObserver(this, "FreashInfo");
    center.PostNotification(this, "FreashSceneChoose");
}

void SceneSelect::FreashInfo(const Notification& notification) {
    // The sender is the chosen SceneButton, whose record LoadData has already set.
    nowButton = notification.sender->Get<SceneButton>();
    info->text = nowButton->data->info;
}

void SceneSelect::Sake() {
    // No button is known until the first "FreashInfo" has arrived, for instance when the stored
    // choice matches no map.
    if (nowButton)
        Ref(nowButton->Get<UnlockAnimate>())->shake();
}

void SceneSelect::OnBack() {
    ChangeScene::StartChange("Cover");
}

void SceneSelect::OnNext() {
    Loading::LoadScene("Garage");
}
