#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

/// The player's ears, usually on the main camera. Without one, every sound is heard as if from close by.
class AudioListener : public Component {
public:
    /// The one enabled last of those that are running, or none.
    static AudioListener* Current();

private:
    void OnEnable() override;
    void OnDisable() override;

    static inline PerRun<std::vector<Ref<AudioListener>>> listening;

    DESCRIBE(AudioListener, Component)
};

} // namespace engine
