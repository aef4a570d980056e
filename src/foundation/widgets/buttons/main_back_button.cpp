/*
 * Answers a back click with the first step that applies: push cached panels back, pop the top
 * panel, or change scene. OnBackClick filters rapid clicks before it calls OnBackAction, and
 * OnFrame uses NeedBackButton to decide whether the button shows.
 */
#include "foundation/widgets/buttons/main_back_button.h"

#include "foundation/notifications/notification_center.h"
#include "foundation/sceneflow/change_scene.h"
#include "foundation/ui/toggle_active.h"
#include "foundation/widgets/buttons/widget_pop_and_cache_button.h"
#include "foundation/widgets/stack/widget_manager.h"

using namespace engine;
using Quorvel::Widget::WidgetManager;

bool MainBackButton::NeedBackButton(std::string_view backSceneName) {
    return WidgetManager::HasPanels() || WidgetPopAndCacheButton::CheckPushCacheWidgets(false) ||
           !backSceneName.empty();
}

bool MainBackButton::OnBackAction(Component* sender, std::string_view backSceneName) {
    // Read before acting, because a pop can empty the stack and turn the answer to false.
    const bool acts = NeedBackButton(backSceneName);
    if (WidgetPopAndCacheButton::CheckPushCacheWidgets(false))
        WidgetPopAndCacheButton::PushCacheWidgets();
    else if (WidgetManager::HasPanels())
        WidgetManager::Instance()->Pop(true);
    else if (acts)
        ChangeScene::StartChange(backSceneName);

    NotificationCenter::DefaultCenter().PostNotification(sender, "SetAllUnchoosed");
    return acts;
}

void MainBackButton::OnBackClick() {
    if (Clock::RealTime() - lastClickTime < clickMinInterval) {
        LogError("Ignore Double Click");
        return;
    }
    // Ignored clicks do not restart the interval: after a click at 10.0, one at 10.6 is dropped
    // and one at 11.0 passes.
    lastClickTime = Clock::RealTime();
    OnBackAction(this, backSceneName);
}

void MainBackButton::OnFirstFrame() {
    lastClickTime = -1;
    if (!backButton)
        backButton = Get<Button>();
    backButton->onClick.Add(this, &MainBackButton::OnBackClick);
}

void MainBackButton::OnFrame() {
    if (!checkifNeedItem)
        return;
    const bool needed = NeedBackButton(backSceneName);
    // Hidden by a zero scale, without switching the button's object off.
    backButton->Pose().SetLocalScale(Vec3(needed ? 1 : 0));
    ToggleOjectActive(conflitItems, !needed);
}
