#include "bake/city/light/sun_shadow.h"

#include "bake/city/scenery/mason.h"

namespace city {
namespace {

// The way the light travels: as the sun stands in templates/World/Daylight.
const Vec3 sunRay = engine::FromAngles({48, 40, 0}) * engine::forwardAxis;

constexpr int cells = 4096;
constexpr float tolerance = 0.15f; // metres of height
constexpr float standOff = 0.9f;   // metres from a surface, which is not to shade itself
constexpr float largeFace = 8;     // square metres
constexpr float footBrightness = 0.8f;
constexpr float footHeight = 3; // metres

Vec2 RayThrough(Vec3 point) {
    return OnMap(point - sunRay * (point.y / sunRay.y));
}

Vec3 MiddleOf(const bake::Face& face) {
    Vec3 sum(0);
    for (const bake::Vertex& corner : face.corners)
        sum += corner.position;
    return sum / float(face.corners.size());
}

} // namespace

SunShadow::SunShadow(const Scenery& scenery, Area bounds) : stopHeights(bounds, cells, -INFINITY) {
    ForEachShadowCaster(scenery, [&](Vec3 a, Vec3 b, Vec3 c) {
        if (glm::dot(glm::cross(b - a, c - a), sunRay) < 0)
            stopHeights.ForCellsIn(RayThrough(a), RayThrough(b), RayThrough(c), [&](float& height, Vec3 weights) {
                height = std::max(height, glm::dot(weights, Vec3(a.y, b.y, c.y)));
            });
    });
}

bool SunShadow::IsLit(Vec3 point) const {
    return !stopHeights.Covers(RayThrough(point)) || point.y + tolerance >= stopHeights.At(RayThrough(point));
}

float SunShadow::SunlightAround(Vec3 point) const {
    constexpr float spread = 0.35f; // metres
    float lit = 0;
    for (const Vec2 corner : Pose{}.Rectangle(Vec2(2 * spread)))
        lit += IsLit(point + AtHeight(corner, 0));
    return lit / 4;
}

void SunShadow::Shade(Scenery& scenery, const TownPlan& plan) const {
    for (auto& [layer, seen, anchor, face] : scenery.pieces) {
        if (layer == Layer::Ground || layer > Layer::Landscape || seen.from == Range::far)
            continue;

        // A wall's corners touch its neighbours and its eaves, so it is judged further in.
        const Vec3 middle = MiddleOf(face);
        const float inwards = glm::length(face.AreaNormal()) > largeFace ? 0.3f : 0;
        for (bake::Vertex& corner : face.corners) {
            const float aboveGround = corner.position.y - plan.HeightAt(OnMap(corner.position));
            corner.color = Shaded(corner.color, engine::Blend(footBrightness, 1, aboveGround / footHeight));
            corner.color.a *= SunlightAround(glm::mix(corner.position, middle, inwards) + corner.normal * standOff);
        }
    }
}

} // namespace city
