#include "driving/world/scenery/level_creator.h"

using namespace engine;

namespace {

using Places = std::vector<Ref<SceneObject>>;

/// Leaves so many places in the list, chosen by chance, and returns the others.
Places KeepOnly(Places& places, int count) {
    DropDead(places);
    Places others;
    while (std::ssize(places) > std::max(count, 0)) {
        const auto dropped = places.begin() + Chance().Int(0, static_cast<int>(places.size()));
        others.push_back(*dropped);
        places.erase(dropped);
    }
    return others;
}

} // namespace

void LevelCreator::CreartLevel() {
    constexpr float startHeight = 2.5f; // metres; the bus drops onto its wheels

    const Places spareStops = KeepOnly(missionlist, number);
    if (startpoint && !spareStops.empty()) {
        const Transform& start = spareStops.front()->Pose();
        startpoint->Place(start.Position() + upAxis * startHeight, start.Rotation());
    }

    for (const Places& spare : {spareStops, KeepOnly(finallist, 1)})
        for (const Ref<SceneObject> place : spare)
            place->Destroy();
}
