#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

/// One named sound with which an event is answered.
struct EventSound {
    std::string sound;
    float volume = 1;
    float pitch = 1;
    float delay = 0; // unscaled seconds

    DESCRIBE_RECORD(EventSound, sound, volume, pitch, delay)
};

/// Plays named sounds when a tween on its object begins to show or to hide.
class EventSounds : public Component {
public:
    enum class Kind { None = 0, UIShow = 47, UIHide = 48 };
    BOOST_DESCRIBE_NESTED_ENUM(Kind, None, UIShow, UIHide)

    std::vector<EventSound> uishowSound;
    std::vector<EventSound> uihideSound;
    bool useuishowSound = false;
    bool useuihidesound = false;

    /// The messages of the UI tweens.
    void KAVOUIShow();
    void KAVOUIHide();

    Kind LastPlayed() const { return lastPlayed; }

private:
    void Play(const std::vector<EventSound>& sounds, Kind kind);

    Kind lastPlayed = Kind::None;

    DESCRIBE(EventSounds, Component, uishowSound, uihideSound, useuishowSound, useuihidesound, KAVOUIShow, KAVOUIHide,
             LastPlayed)
};

} // namespace engine
