#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointers/handlers.h"

/// Gives a button a source that holds its click. A press plays nothing, as buttons sound by themselves.
class ButtonSound : public engine::Component, public engine::PressHandler {
public:
    engine::Asset<engine::AudioClip> click;
    engine::Ref<engine::AudioSource> source;

private:
    void OnFirstFrame() override {
        source = &Object().Add<engine::AudioSource>();
        source->clip = click;
    }

    DESCRIBE(ButtonSound, Component, click, source)
};
