/*
 * Plays a named sound from the first frame until the component is disabled.
 */
#include "driving/world/scenery/scene_sound_play.h"

#include "engine/audio/sounds.h"

using namespace engine;

void SceneSoundPlay::OnFirstFrame() {
    Sounds::Play(soundName);
}

void SceneSoundPlay::OnDisable() {
    Sounds::Stop(soundName);
}
