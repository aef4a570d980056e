/*
 * Writes the town's trigger boxes into one template: a single flat one for the sea, and one for
 * each tunnel, stretched between its two ends.
 */
#include "bake/city/output/baked_folder.h"

namespace city {
namespace {

using engine::Node;

// Half of this is taken off the sea level to find the box's centre, so its top lies at the water's
// surface: with the sea at 0, the box spans -40 to 0.
constexpr float seaZoneDepth = 40; // metres
constexpr float tunnelZoneHeight = 8;

Node Zone(const char* name, const char* component, Vec3 center, float heading, Vec3 size) {
    const Fields components = Fields()("BoxCollider", Fields()("size", size)("isTrigger", true))(component, Fields());
    return Fields()("name", name)("layer", "Zone")("position", center)("angles", Vec3(0, heading, 0))("components",
                                                                                                      components);
}

} // namespace

void WriteZones(const Works& works, const BakedFolder& baked) {
    const TownPlan& plan = works.plan;
    Node zones = Node::List();

    // It lies under the whole town, so that it catches a bus wherever that falls.
    zones.Append(Zone("Sea", "DeadZone", AtHeight(plan.limits.Center(), plan.seaLevel - seaZoneDepth / 2), 0,
                      AtHeight(plan.limits.Size(), seaZoneDepth)));
    // The box is longest along its own z axis, which the heading turns into the tunnel's line.
    for (const Tunnel& tunnel : plan.tunnels) {
        const Path line({tunnel.from, tunnel.to});
        const Pose middle = line.At(line.Length() / 2);
        zones.Append(Zone("Tunnel", "NoRainTrigger",
                          AtHeight(middle.position, plan.HeightAt(middle.position) + tunnelZoneHeight / 2),
                          middle.Heading(), {tunnelWidth, tunnelZoneHeight, line.Length()}));
    }
    baked.WriteTemplate("Town/Zones", Fields()("name", "Zones")("children", zones));
}

} // namespace city
