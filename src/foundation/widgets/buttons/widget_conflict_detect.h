#pragma once

#include "engine/ui/ui_rect.h"
#include "foundation/widgets/stack/widget_name.h"

/// Moves parts of a screen out of the way while certain panels are shown. With none of them shown it is "available".
class WidgetConflictDetect : public engine::Component {
public:
    using WidgetName = Quorvel::Widget::WidgetName;

    std::vector<WidgetName> conflictWidgets;
    /// Only a panel on top counts.
    bool requireTopWidget = true;
    bool stateFlag = false;
    /// The state last applied.
    bool preStateFlag = true;

    /// Active while it is available, and while it is not.
    std::vector<engine::Ref<engine::SceneObject>> setActiveItems, setInverseActiveItems;
    std::vector<engine::Ref<engine::UiRect>> scaleItems, positionItems;
    engine::Vec3 availableStateScale{1}, unAvailableStateScale{1};
    engine::Vec3 availableStatePosition{0}, unAvailableStatePosition{0};

    static bool CheckWidgetContainInList(const std::vector<WidgetName>& ids, bool requireTopWidget);
    static bool CheckIsTargetWidgetState(WidgetName id, bool requireTopWidget);
    bool CheckAvailable() const { return !CheckWidgetContainInList(conflictWidgets, requireTopWidget); }
    void CheckState();

    /// Applies `stateFlag`.
    void SetState();
    void SetState(bool flag);
    void SetScale(engine::Vec3 scale);
    void SetPosition(engine::Vec3 position);

private:
    void OnFirstFrame() override;
    void OnFrame() override { CheckState(); }

    DESCRIBE(WidgetConflictDetect, Component, stateFlag, preStateFlag, setActiveItems, setInverseActiveItems,
             scaleItems, availableStateScale, unAvailableStateScale, positionItems, availableStatePosition,
             unAvailableStatePosition, requireTopWidget, conflictWidgets, CheckAvailable, CheckState, SetState,
             SetScale, SetPosition)
};
