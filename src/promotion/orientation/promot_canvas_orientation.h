#pragma once

#include "engine/ui/canvas.h"
#include "promotion/orientation/screen_orientation_config.h"

namespace PromotSystem {

/// Lays a promotion window out for the way the screen is held: it turns its canvas's reference size portrait or
/// landscape with the screen, shows the items of that layout, and can ask for the window's own orientation while the
/// window shows.
class PromotCanvasOrientation : public engine::Component {
public:
    using Objects = std::vector<engine::Ref<engine::SceneObject>>;

    bool showDebugLog = false;
    /// After each switch of the canvas.
    engine::Event<> _canvasOrientationChangeEvent;
    Objects portraitStateItems;
    Objects landscapeStateItems;
    bool inChangeCanvasOrientation = false;
    /// Follows the screen every frame.
    bool detectCanvasOrientation = true;
    float detectCanvasOrientationDelay = 1;  // seconds after enabling
    float detectCanvasOrientationLeft = 0.5; // seconds
    /// Asks for targetScreenOrientation while enabled, and gives the start-up setting back when disabled.
    bool setDeviceOrientation = false;
    ScreenOrientationConfig targetScreenOrientation;

    void CheckCanvasOrientation();
    void SetCanvasToOrientation(ScreenOrientation target);
    void ChangeDeviceToTargetScreenOrientation();
    void ChangeDeviceBackToScreenOrientation();

    /// The nearest scaler on this object or above it, looked for once.
    engine::CanvasScaler* rootCanvasScaler();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    engine::Task SetCanvasOrientation(ScreenOrientation target);
    void FreshStateItems(ScreenOrientation direction);
    void TriggerCanvasOrientationChangeEvent();
    /// Portrait while the reference is narrower than high, else LandscapeLeft; Unknown without a scaler.
    ScreenOrientation canvasDirection();
    void Trace(std::string_view line) const;

    engine::Ref<engine::CanvasScaler> _rootCanvasScaler;
    engine::Ref<engine::Transform> _rootParentItem;

    DESCRIBE(PromotCanvasOrientation, Component, showDebugLog, _canvasOrientationChangeEvent, portraitStateItems,
             landscapeStateItems, inChangeCanvasOrientation, detectCanvasOrientation, detectCanvasOrientationDelay,
             detectCanvasOrientationLeft, setDeviceOrientation, _rootCanvasScaler, _rootParentItem,
             targetScreenOrientation, CheckCanvasOrientation, ChangeDeviceToTargetScreenOrientation,
             ChangeDeviceBackToScreenOrientation)
};

} // namespace PromotSystem
