/*
 * Writes one line to the log when a collider enters the trigger.
 */
#include "driving/world/scenery/authoring_marks.h"

void triggrttrrtrt::OnTriggerEnter(engine::Collider&) {
    engine::LogInfo("hhhhhh");
}
