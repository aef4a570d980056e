// Turns the description in content/city into the town's meshes, textures, templates and road data.

#include "bake/city/light/light_map.h"
#include "bake/city/output/baked_folder.h"

#include <fmt/format.h>
#include <future>

namespace city {
namespace {

// The builders run in this order on the same works, so a later one meets what the earlier ones
// left there.
void Build(Works& works) {
    for (const auto builder :
         {LayGround, PaintMarkings, RaiseLandscape, BuildSites, BuildFrontages, FurnishStreets, PlantOpenGround})
        builder(works);
}

void Bake(const std::filesystem::path& content, const BakedFolder& baked) {
    const Atlas atlas(FilesIn(content / "city/motifs"));
    // The tasks borrow their data by reference. Each future is declared after what its task uses,
    // so on an exception it is destroyed, and thereby waited for, first.
    std::future<void> motifs = std::async(std::launch::async, [&] {
        atlas.WriteColors(baked.TextureFile("Town/Motifs"));
        atlas.WriteGlow(baked.TextureFile("Town/Glow"));
    });

    const Catalog catalog(content, atlas);
    const TownPlan plan = TownPlan::Read(content / "city", catalog);
    const RoadNetwork roads(plan.streets);
    const std::vector<Place> places = SettlePlaces(plan, roads);
    LandUse land(plan, catalog, roads, places);
    Works works{catalog, plan, roads, places, land};
    Build(works);

    const SunShadow shadow(works.scenery, plan.bounds);
    // This changes the colours of the vertices, so it has to be done before the light task reads
    // the scenery and WriteScenery saves it.
    shadow.Shade(works.scenery, plan);
    std::future<void> light = std::async(std::launch::async, [&] {
        DrawLightMap(works.scenery, plan, shadow).WritePng(baked.TextureFile("Town/Light"));
    });

    WriteScenery(works, baked);
    WriteColliders(works, baked);
    WriteTraffic(works, baked);
    WriteZones(works, baked);
    WriteMinimap(works, baked);
    // Waits for the task and throws what it threw; a picture that failed thus keeps the road data
    // from being written.
    light.get();
    motifs.get();
    // The build takes this file for all of them, so it comes last.
    WriteRoadData(works, baked);
}

} // namespace
} // namespace city

int main(int count, char** arguments) try {
    // The program's own name counts as the first argument.
    if (count != 3)
        throw std::runtime_error("usage: bake_city CONTENT_FOLDER BAKED_FOLDER");
    city::Bake(arguments[1], city::BakedFolder(arguments[2]));
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
