/*
 * Calls SetActive only on an existing object whose state differs.
 */
#include "foundation/ui/toggle_active.h"

using namespace engine;

void ToggleActive(Ref<SceneObject> object, bool active) {
    if (object && object->IsSwitchedOn() != active)
        object->SetActive(active);
}
