/*
 * Starts a looping rain sound on its own object, then each frame moves that object to the target
 * and sets the volume.
 */
#include "driving/world/weather/weather_follow.h"

#include "driving/vehicle/vehicle_controller.h"
#include "engine/audio/volumes.h"
#include "foundation/audio_time/time_manager.h"

using namespace engine;

void weatherFollow::OnFirstFrame() {
    constexpr float minDistance = 10, maxDistance = 20, volume = 1;

    rainaudio = &VehicleController::MakeAudioSource(Object(), "Rain", minDistance, maxDistance, volume, rainSoundclip,
                                                    /*loop*/ true, /*playAtOnce*/ true, /*destroyWhenFinished*/ false);
    rainaudio->spatialBlend = 0;
}

void weatherFollow::OnFrame() {
    if (target)
        Pose().SetPosition(target->Position() + offset);
    // Silenced rather than stopped, so the loop runs on through a pause and is heard again at
    // once.
    rainaudio->volume = TimeManager::scale() == 0 || Volumes::Effects() == 0.0f ? 0 : 1;
}
