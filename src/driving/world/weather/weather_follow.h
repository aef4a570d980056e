#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"

/// Carries the rain along with the player, and plays its sound.
class weatherFollow : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    engine::Vec3 offset{0};
    engine::Asset<engine::AudioClip> rainSoundclip;
    engine::Ref<engine::AudioSource> rainaudio;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    DESCRIBE(weatherFollow, Component, target, offset, rainSoundclip, rainaudio)
};
