/*
 * Hides all the objects, then shows one at random if a roll from 0 to 99 is below pesent.
 */
#include "driving/world/passengers/random_object_in_hand.h"

using namespace engine;

void RandomObjectInHand::OnFirstFrame() {
    for (const Ref<SceneObject> thing : inHandObjects)
        thing->SetActive(false);
    if (Chance().Int(0, 100) < pesent && !inHandObjects.empty())
        Chance().Pick(inHandObjects)->SetActive(true);
}
