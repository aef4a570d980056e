#pragma once

#include "engine/scene/scene.h"

// Controls that the overlay pass draws over a test scene.

/// Four buttons in the top left corner that show one of three snow effects, or none.
class Snow : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Blizzard;
    engine::Ref<engine::SceneObject> FastSnow;
    engine::Ref<engine::SceneObject> FluffySnow;

    /// Shows that effect with its children, and hides the others; none hides all three.
    void ShowOnly(engine::SceneObject* effect);

private:
    void OnFirstFrame() override { ShowOnly(nullptr); }
    void OnOverlay(engine::Overlay& overlay) override;

    DESCRIBE(Snow, Component, Blizzard, FastSnow, FluffySnow)
};

/// Turns its object as a drag anywhere on the screen goes, and scales it with the mouse wheel. It holds the object to
/// its angles at every pass of the overlay.
class CameraRotation : public engine::Component {
public:
    float X = 0;       // yaw, degrees
    float Y = 0;       // pitch, degrees
    float Speed = 0.2; // degrees per pixel of drag
    float MaxY = 60;
    float MinY = -10;

    /// The rotation by X about the vertical axis, then by Y about the yawed horizontal one.
    void Apply();

private:
    void OnFirstFrame() override { Apply(); }
    void OnOverlay(engine::Overlay& overlay) override;

    DESCRIBE(CameraRotation, Component, X, Y, Speed, MaxY, MinY, Apply)
};

/// A toggle in the lower left corner that shows or hides the meshes of its object. Only graphics of shader level 40
/// and more get it.
class Wireframe : public engine::Component {
public:
    static constexpr int requiredShaderLevel = 40;

    /// Whether the mesh renderer of the object itself draws; false without one.
    bool IsShown() const;
    /// That of the object and those of its active children.
    void SetShown(bool shown);

private:
    void OnFirstFrame() override;
    void OnOverlay(engine::Overlay& overlay) override;

    DESCRIBE(Wireframe, Component)
};
