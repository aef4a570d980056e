/*
 * Draws passengers at random from a bag and refills it from those already drawn.
 */
#include "driving/world/passengers/people_prefab_loader.h"

#include "driving/world/passengers/draws.h"

using namespace engine;

namespace {

Asset<Template> DrawAndRefill(PeoplePrefabLoader::Bag& bag, PeoplePrefabLoader::Bag& used) {
    // The swap also empties the used bag; if both were empty, the draw below returns none.
    if (bag.empty())
        bag.swap(used);
    return DrawOnce(bag, used);
}

} // namespace

Asset<Template> PeoplePrefabLoader::RandomDancePeoplePrefab() {
    return DrawAndRefill(dancePeoplePrefabList_Student, usedDancePeoplePrefabList);
}

Asset<Template> PeoplePrefabLoader::RandomTeacherPrefab() {
    return DrawAndRefill(dancePeoplePrefabList_Teacher, usedTeacherPrefabList);
}
