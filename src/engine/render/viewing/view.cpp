#include "engine/render/viewing/view.h"

#include "engine/core/clock.h"
#include "engine/render/atmosphere.h"
#include "engine/render/built_in_meshes.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/viewing/running_list.h"
#include "engine/render/viewing/sight.h"
#include "engine/scene/running/hooks.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float fullSunlight = 0.48f;    // what a sun of intensity 1 adds to the light of the sky
constexpr double animationPeriod = 2000; // seconds; a float that counted on and on would grow too coarse

/// The light map of a scene without one: all of the sun and the sky, and no lamps.
PerRun<Asset<Texture>> openGround([](Asset<Texture>& map) {
    map = Texture::Blank({1, 1});
    map->Write({0, 0}, {1, 1}, std::array<uint8_t, 4>{255, 255, 0, 255});
});

void AddDaylight(View& view, const Camera& camera) {
    for (const Light* light : RunningList<Light>::All()) {
        if (light->kind == Light::Kind::Sun) {
            view.daylight.towardsSun = -light->Pose().Forward();
            view.daylight.sun = light->color.ToVec4() * light->intensity * fullSunlight;
        }
    }

    if (const Atmosphere* atmosphere = Atmosphere::Current()) {
        atmosphere->Describe(view.daylight);
        if (atmosphere->sky && !camera.orthographic) {
            view.items.push_back({&built_in_meshes::SkyDome(), atmosphere->sky.get()});
            view.background.reset();
        }
    }

    view.lightMap = *openGround;
    if (const LightMap* map = RunningList<LightMap>::First(); map && map->texture) {
        view.lightMap = map->texture;
        view.lightMapPlacing = Vec4(1.0f / map->size, -map->corner / map->size);
    }
}

void AddNearestLights(View& view, const Sight& sight) {
    for (const Light* light : RunningList<Light>::All()) {
        const Vec3 position = light->Pose().Position();
        if (light->kind == Light::Kind::Sun || !sight.Sees({position, Vec3(light->range)}, light->Object().Layer()))
            continue;

        constexpr float allAround = -2; // below every cosine
        const float edge = light->kind == Light::Kind::Spot ? std::cos(glm::radians(light->spotAngle / 2)) : allAround;
        view.lights.push_back(
            {position, light->range, light->Pose().Forward(), edge, light->color.ToVec4() * light->intensity});
    }

    std::ranges::sort(view.lights, {},
                      [&](const LocalLight& light) { return glm::distance(light.position, view.eye); });
    view.lights.resize(std::min(view.lights.size(), View::mostLights));
}

/// Whether a light can add to some point of the sphere: one within its range and inside its cone.
bool Reaches(const LocalLight& light, Vec3 center, float radius) {
    constexpr float slack = 0.05f; // metres, for the rounding of points on their way to the pixels
    radius += slack;
    const Vec3 toCenter = center - light.position;
    const float distance = glm::length(toCenter);
    if (distance <= radius)
        return true;
    if (distance - radius >= light.range)
        return false;

    // The sphere is seen from the light within an angle of asin(radius / distance) of its centre.
    const float cosine = glm::dot(toCenter, light.direction) / distance;
    const float spreadSine = radius / distance;
    const float spreadCosine = std::sqrt(1 - spreadSine * spreadSine);
    if (cosine >= spreadCosine)
        return true;
    const float sine = std::sqrt(std::max(1 - cosine * cosine, 0.0f));
    const float nearestCosine = cosine * spreadCosine + sine * spreadSine;
    constexpr float coneSlack = 1e-3f;
    return nearestCosine > light.edgeCosine - coneSlack;
}

/// Shaders weigh every light that they are given at every pixel, and one that cannot reach adds nothing there.
int LightsReaching(const std::vector<LocalLight>& lights, const DrawItem& item) {
    if (lights.empty() || !*item.mesh)
        return static_cast<int>(lights.size());
    const Bounds bounds = item.worldBounds ? *item.worldBounds : (*item.mesh)->LocalBounds().Transformed(item.toWorld);
    for (int count = static_cast<int>(lights.size()); count > 0; --count)
        if (Reaches(lights[count - 1], bounds.center, glm::length(bounds.halfSize)))
            return count;
    return 0;
}

/// Solid things go from near to far, so that hidden pixels are never shaded; among those about equally far, one
/// material follows another. See-through things come last and go from far to near.
auto DrawingOrder(const DrawItem& item) {
    const Material& material = *item.material;
    const bool seeThrough = material.IsSeeThrough();
    const float depth = seeThrough ? -item.distance : std::logb(1 + item.distance / 4);
    return std::tuple(seeThrough, material.order, item.isFlat != seeThrough, depth, seeThrough ? nullptr : &material);
}

} // namespace

View View::Of(const Camera& camera, Pixels screenSize, const UiDrawing& ui) {
    const Sight sight(camera, screenSize);
    View view{.worldToClip = camera.WorldToClip(screenSize),
              .eye = sight.Eye(),
              .seconds = static_cast<float>(std::fmod(Clock::ScaledTime(), animationPeriod)),
              .background = camera.background};
    AddDaylight(view, camera);
    AddNearestLights(view, sight);

    for (Renderer* renderer : RunningList<Renderer>::All())
        Guarded(renderer, [&] { renderer->AddTo(view, sight); });
    for (DrawItem& item : view.items)
        item.lights = LightsReaching(view.lights, item);
    std::ranges::stable_sort(view.items, {}, DrawingOrder);

    for (const PlacedDrawList& flat : ui.world)
        if (sight.ShowsLayer(flat.layer))
            view.flats.push_back(&flat);
    return view;
}

} // namespace engine
