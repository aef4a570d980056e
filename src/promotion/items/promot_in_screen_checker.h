#pragma once

#include "engine/scene/scene.h"

namespace engine {
class Camera;
class Canvas;
} // namespace engine

/// Tells a game card when the player has seen it: every one of its check points on screen, without a break, for long
/// enough. Until then the card keeps its display report back.
class PromotInScreenChecker : public engine::Component {
public:
    /// When not set, the first canvas among the parents.
    engine::Ref<engine::Canvas> parentCanvas;
    /// When not set, the main camera for a canvas in the world or for no canvas; none for a screen canvas.
    engine::Ref<engine::Camera> uiCamera;
    /// The test of the last frame.
    bool preCheckInScreenState = false;
    float requireInScreenDuration = 2; // seconds of real time
    float currentInScreenDuration = 0; // seconds of real time
    /// All of them must lie on screen.
    std::vector<engine::Ref<engine::Transform>> checkPointList;

    /// True for none.
    static bool HasDisplayedInScreen(const PromotInScreenChecker* checker);
    /// The continuous time starts again from 0, when the checker has check points.
    static void ResetCheckInScreen(PromotInScreenChecker* checker);

    /// Whether every check point is on screen now; an empty list is.
    bool CheckInScreen();
    /// A missing point is not on screen.
    bool CheckInScreen(const engine::Transform* point);
    /// Strictly inside: 0 < pos < sizeRange.
    static bool CheckInScreen(float pos, float sizeRange);

private:
    bool hasDisplayedInScreen() const;
    void CheckItems();
    void ResetItems();

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    engine::Vec2 screenPoint{0, 0};
    engine::Vec2 screenSize{0, 0};

    DESCRIBE(PromotInScreenChecker, Component, parentCanvas, uiCamera, preCheckInScreenState, requireInScreenDuration,
             currentInScreenDuration, checkPointList, hasDisplayedInScreen, CheckItems, ResetItems)
};
