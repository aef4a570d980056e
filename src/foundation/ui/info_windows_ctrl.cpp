/*
 * Shows one dialog at a time: a new request destroys the shown one, and a button press sends the
 * stored message and then destroys the dialog.
 */
#include "foundation/ui/info_windows_ctrl.h"

#include "engine/ui/graphics/label.h"
#include "foundation/ui/final_position.h"

using namespace engine;

void InfoWindowsCtrl::AddInfo(Ref<SceneObject> target, std::string_view info, std::string_view yesFunction, bool isTip,
                              std::string_view nofunction) {
    if (sington)
        sington->Object().Destroy();

    sington = FinalPosition::OpenWindow("Dialog").Get<InfoWindowsCtrl>();
    InfoWindowsCtrl& window = *sington;

    window.info->SetText(info);
    window.messTarget = target;
    window.messFunction = yesFunction;
    window.noFunction = nofunction;
    // Every button stays in place; a scale of 0 hides the ones this kind of dialog doesn't use.
    window.ok->Pose().SetLocalScale(Vec3(isTip ? 1 : 0));
    window.yes->Pose().SetLocalScale(Vec3(isTip ? 0 : 1));
    window.no->Pose().SetLocalScale(Vec3(isTip ? 0 : 1));
}

void InfoWindowsCtrl::Answer(const std::string& message) {
    // With no target or an empty message the dialog just closes.
    if (messTarget && !message.empty())
        messTarget->Send(message);
    Object().Destroy();
}
