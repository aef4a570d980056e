/*
 * Answers the show and hide messages, each behind its own switch, by playing a list of sounds; the
 * kind is recorded even when the list is empty.
 */
#include "engine/audio/event_sounds.h"

#include "engine/audio/sounds.h"

namespace engine {

void EventSounds::KAVOUIShow() {
    if (useuishowSound)
        Play(uishowSound, Kind::UIShow);
}

void EventSounds::KAVOUIHide() {
    if (useuihidesound)
        Play(uihideSound, Kind::UIHide);
}

void EventSounds::Play(const std::vector<EventSound>& sounds, Kind kind) {
    lastPlayed = kind;
    for (const EventSound& entry : sounds)
        Sounds::Play(entry.sound, {entry.volume, entry.pitch, entry.delay});
}

} // namespace engine
