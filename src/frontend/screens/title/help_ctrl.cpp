/*
 * Shows the help panel whenever the component is enabled, and fades on to LevelSelect or back to
 * Cover.
 */
#include "frontend/screens/title/help_ctrl.h"

#include "foundation/sceneflow/change_scene.h"
#include "foundation/widgets/tweens/ui_tween.h"

void HelpCtrl::OnEnable() {
    UITween::ShowTween("Help");
}

void HelpCtrl::OnPlay() {
    ChangeScene::StartChange("LevelSelect");
}

void HelpCtrl::OnBack() {
    ChangeScene::StartChange("Cover");
}
