#include "engine/render/ground_shadow.h"

#include "engine/render/built_in_meshes.h"
#include "engine/render/viewing/sight.h"
#include "engine/render/viewing/view.h"

namespace engine {
namespace {

constexpr float visibleLengths = 45; // beyond so many times its size, a shadow is too small to be missed

} // namespace

void GroundShadow::AddTo(View& view, const Sight& sight) {
    const Vec3 box = size * glm::abs(Pose().Scale());
    const Vec3 foot = Pose().ToWorld(center - upAxis * (size.y / 2));
    const float reach = glm::length(box);
    const float distance = glm::distance(foot, sight.Eye());
    if (box.x * box.z == 0 || distance > reach * visibleLengths ||
        !sight.Sees({foot, {reach, box.y, reach}}, Object().Layer()))
        return;

    if (!material)
        material = Resources::Require<Material>(Node::Scalar(round ? "Engine/RoundShadow" : "Engine/BoxShadow"));

    // A body leans in a bend while the road does not, so the shadow follows only its pitch.
    const Quat lie = Facing(Pose().Forward());
    const Mat4 toWorld{Vec4(lie * rightAxis * (box.x / 2), 0), Vec4(upAxis * box.y, 0),
                       Vec4(lie * forwardAxis * (box.z / 2), 0), Vec4(foot, 1)};
    view.items.push_back({&built_in_meshes::Square(), material.get(), toWorld, distance});
}

} // namespace engine
