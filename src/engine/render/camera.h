#pragma once

#include "engine/render/texture.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Looks along its object's forward axis, and draws what it sees on the screen or into a texture.
class Camera : public Component {
public:
    float fieldOfView = 55; // degrees, from top to bottom
    float nearClip = 0.3f;
    float farClip = 600;
    bool orthographic = false;
    float orthographicSize = 5; // half the height that it sees
    LayerMask cullingMask = LayerMask::All();
    /// By layer: nothing of it is drawn further away than this. 0, or no entry, leaves it to the far clip.
    std::vector<float> layerCullDistances;
    Color background{0.13f, 0.19f, 0.25f, 1}; // where there is no sky
    Asset<Texture> target;                    // a blank texture; none is the screen
    int order = 0;

    /// The one that draws the screen: of the running cameras without a target, the first with the highest order.
    static Camera* Main();

    Mat4 WorldToClip(Pixels screenSize) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    DESCRIBE(Camera, Component, fieldOfView, nearClip, farClip, orthographic, orthographicSize, cullingMask,
             layerCullDistances, background, order)
};

} // namespace engine
