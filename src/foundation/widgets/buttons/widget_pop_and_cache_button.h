#pragma once

#include "engine/ui/controls/button.h"
#include "foundation/widgets/stack/widget_push_data.h"

/// Takes every panel off the screen with one click, and brings them all back with the next.
class WidgetPopAndCacheButton : public engine::Component {
public:
    /// The bottom panel first. It outlives the scene.
    static inline engine::PerRun<std::vector<Quorvel::Widget::WidgetPushData>> cacheWidgets;

    /// The object's own, unless set.
    engine::Ref<engine::Button> button;

    static int cacheWidgetCount() { return static_cast<int>(cacheWidgets->size()); }
    /// Whether cached panels wait over an empty stack. With the flag they are pushed, whatever the answer.
    static bool CheckPushCacheWidgets(bool pushCache);
    static void PushCacheWidgets();
    static void CacheWidgets();
    void OnButtonClick();

private:
    void OnFirstFrame() override;

    DESCRIBE(WidgetPopAndCacheButton, Component, cacheWidgets, button, cacheWidgetCount, PushCacheWidgets, CacheWidgets,
             OnButtonClick)
};
