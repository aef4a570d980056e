#pragma once

#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointers/handlers.h"

namespace engine {
class Button;
class ScrollView;
class UiImage;
class UiRect;
} // namespace engine
class MiniMapKuai;
class MiniMapPoint;

/// The HUD's map, seen from above with +z up. Small, it turns about the bus; pressed, it grows and can be dragged.
class MiniMap : public engine::Component, public engine::PressHandler {
public:
    static inline engine::StaticRef<MiniMap> single;
    /// What the refresh last worked out for a marker: its place on the map, its place on the screen, and its turn.
    static inline engine::PerRun<engine::Vec2> positionSave;
    static inline engine::PerRun<engine::Vec3> vec3Save;
    static inline engine::PerRun<engine::Vec3> angleSave;

    std::vector<engine::Ref<MiniMapPoint>> points;
    /// The edges at which far markers wait: top, bottom, left, right.
    std::vector<engine::Ref<engine::Transform>> limits;
    /// The layer that slides, inside the one that turns.
    engine::Ref<engine::UiRect> map;
    engine::Ref<engine::UiRect> center;
    engine::Ref<engine::ScrollView> drager;
    float scale = 1; // map units a metre, for markers only
    engine::Vec2 centeroffset{0};
    bool followPlayer = false;
    bool isAngleFollowPlayer = false;
    /// The big map pauses the game.
    bool setTimeScale = false;
    /// The edge is a circle of this radius, in pixels, and not the rectangle of the limits.
    bool useRange = false;
    float range = 1;
    engine::Ref<engine::Button> closeButton;
    /// The place and size of the small map.
    engine::Vec2 oldPos{0};
    engine::Vec2 oldSize{0};
    bool isOpen = false;
    engine::Ref<engine::UiRect> rectTransform;
    /// Shown while the map is big, and while it is small.
    engine::Ref<engine::SceneObject> closePanel;
    engine::Ref<engine::SceneObject> openButton;

    void AddPoint(MiniMapPoint& point);
    void RemovePoint(MiniMapPoint& point);
    void AddMapKuai(MiniMapKuai& block);
    void FreashPoints();

    void OpenBigMap();
    void OpenOver();
    void CloseBigMap();
    void OnClose() { CloseBigMap(); }

    void OnPressed(const engine::Pointer& pointer) override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override { FreashPoints(); }

    engine::UiImage& AddImage(const engine::Component& subject, engine::Asset<engine::Texture> sprite,
                              engine::Vec2 size, engine::Color color);
    engine::Vec3 WithinEdge(engine::Vec3 pixel) const;
    void ResetLayers();

    DESCRIBE(MiniMap, Component, single, positionSave, vec3Save, angleSave, points, limits, map, center, drager, scale,
             centeroffset, followPlayer, isAngleFollowPlayer, setTimeScale, useRange, range, closeButton, oldPos,
             oldSize, isOpen, rectTransform, closePanel, openButton, OpenBigMap, CloseBigMap, OnClose, FreashPoints,
             OpenOver, AddPoint, RemovePoint, AddMapKuai)
};
