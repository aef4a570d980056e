/*
 * Turns the name of a group into a new source that plays one of its clips. Play finds the group,
 * makes room among its voices and sets up the source; PlayAt then gives that source a place. A
 * voice is known by the name of its object, so VoicesOf, and with it the limit and the fades,
 * depends on MakeVoice naming the object after the group.
 */
#include "engine/audio/sounds.h"

#include "engine/audio/playlist_controller.h"
#include "engine/audio/sound_bank.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// Each is on an object that is named after its group.
PerRun<std::vector<Ref<AudioSource>>> voices;
/// Apart from the game's chance, which must not depend on what is heard.
PerRun<Random> variety;

AudioSource& MakeVoice(std::string_view group) {
    SceneAudio* main = SceneAudio::Current();
    auto& voice = SceneObject::Create(std::string(group), main ? &main->Object() : nullptr).Add<AudioSource>();
    voice.channel = AudioSource::Channel::Effects;
    voice.destroyWhenDone = true;
    // Clearing the vanished voices here keeps the list from growing on and on. Adding at the back
    // keeps it oldest first, so that Play can end the front one.
    DropDead(*voices);
    voices->push_back(&voice);
    return voice;
}

} // namespace

AudioSource* Sounds::Play(std::string_view name, const SoundOptions& options) {
    const SoundGroup* group = SoundBank::FindGroup(name);
    if (!group || IsQuitting())
        return nullptr;
    // With a limit of 3 and three playing, the oldest stops and the new one makes three again. The
    // test for empty matters at a limit of 0, where there may be no front.
    if (const auto playing = VoicesOf(name); !playing.empty() && std::ssize(playing) >= group->voices)
        playing.front()->Stop();

    AudioSource& voice = MakeVoice(name);
    voice.clip = variety->Pick(group->clips);
    voice.volume = group->volume * options.volume;
    // A spread of 0.1 and an option of 2 give a pitch between 1.8 and 2.2.
    voice.pitch = options.pitch * (1 + variety->Float(-group->pitchSpread, group->pitchSpread));
    voice.loop = group->loop;
    voice.PlayAfter(options.delay);
    return &voice;
}

AudioSource* Sounds::PlayAt(std::string_view group, const Transform& place, const SoundOptions& options) {
    AudioSource* voice = Play(group, options);
    if (voice) {
        voice->spatialBlend = 1;
        voice->Pose().SetPosition(place.Position());
    }
    return voice;
}

std::vector<AudioSource*> Sounds::VoicesOf(std::string_view group) {
    std::vector<AudioSource*> found;
    for (const Ref<AudioSource> voice : *voices)
        if (voice && voice->IsPlaying() && voice->Object().name == group)
            found.push_back(voice.Get());
    return found;
}

void Sounds::FadeOut(std::string_view group, float seconds) {
    for (AudioSource* voice : VoicesOf(group))
        voice->FadeOut(seconds);
}

void Sounds::StopEverything() {
    for (const Ref<AudioSource> voice : *voices)
        if (voice)
            voice->Stop();
    PlaylistController::Stop();
}

} // namespace engine
