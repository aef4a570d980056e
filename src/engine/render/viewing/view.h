#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

#include <optional>

namespace engine {

class Camera;

/// A spot or point light.
struct LocalLight {
    Vec3 position{0};
    float range = 1;
    Vec3 direction{0, 0, 1};
    float edgeCosine = -1; // of the angle between its direction and the edge of its cone
    Vec3 color{0};
};

/// The light of the whole scene. Colours are as displayed, not linear.
struct Daylight {
    Vec3 towardsSun{-0.430f, 0.743f, -0.513f};
    Vec3 sun{0.44f};
    Vec3 sky{0.62f};
    Vec3 zenith{0.55f, 0.65f, 0.8f};
    Vec3 horizon{0.85f};
    float darkness = 0; // 1 at night, when windows glow and lamps light
    float overcast = 0; // 1 under rain clouds, when the ground is wet
    float hazeStart = 1e5f, hazeEnd = 2e5f;
};

/// One mesh to draw. What it points at lives until the frame has been drawn.
struct DrawItem {
    const Asset<Mesh>* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 toWorld{1};
    float distance = 0;  // from the eye
    bool isFlat = false; // lies like the ground, and so hides little
    /// Of the view's lights, the first so many are weighed for it: up to the last that can reach it.
    int lights = 0;
    /// Where the mesh lies in the world, when its renderer knows it already.
    std::optional<Bounds> worldBounds;
};

/// All that one camera sees in one frame, ready to be drawn.
struct View {
    static constexpr size_t mostLights = 2;

    static View Of(const Camera& camera, Pixels screenSize, const UiDrawing& ui);

    Mat4 worldToClip{1};
    Vec3 eye{0};
    float seconds = 0;
    std::optional<Color> background; // none when a sky covers it

    Daylight daylight;
    std::vector<LocalLight> lights;
    Asset<Texture> lightMap;
    Vec4 lightMapPlacing{0}; // from world x and z to its coordinates: scale in xy, offset in zw

    std::vector<DrawItem> items; // in the order of drawing
    std::vector<const PlacedDrawList*> flats;
};

} // namespace engine
