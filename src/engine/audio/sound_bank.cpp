/*
 * Reads groups and playlists into two maps and looks names up in them. Both kinds of entry get
 * their clips from ReadClips, and both lookups go through Find, which loads the bank as a resource
 * and is told by a member pointer which map to search.
 */
#include "engine/audio/sound_bank.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

#include <ranges>

namespace engine {
namespace {

std::vector<Asset<AudioClip>> ReadClips(const Node& entry) {
    std::vector<Asset<AudioClip>> clips;
    for (const Node& name : entry["clips"].OneOrMore())
        clips.push_back(Resources::Require<AudioClip>(name));
    // Sounds draws one clip from a group and the playlist wraps around by the number of clips, so
    // neither can work with an empty list.
    if (clips.empty())
        entry.Fail("expected at least one clip");
    return clips;
}

SoundGroup ReadGroup(const Node& entry) {
    entry.AllowKeys({"clips", "volume", "pitchSpread", "loop", "voices"});
    // Supplies the fallbacks, so the defaults stand only in the struct: an entry with nothing but
    // clips gets volume 1, no spread and 3 voices.
    const SoundGroup usual;
    return {ReadClips(entry), entry.Get("volume", usual.volume), entry.Get("pitchSpread", usual.pitchSpread),
            entry.Get("loop", usual.loop), entry.Get("voices", usual.voices)};
}

Playlist ReadPlaylist(const Node& entry) {
    entry.AllowKeys({"clips", "volume"});
    return {ReadClips(entry), entry.Get("volume", Playlist().volume)};
}

// The result points into the bank's map, not at a copy, so it must not be used beyond the life of
// the bank.
template <class Table>
const typename Table::mapped_type* Find(Table SoundBank::*member, std::string_view sort, std::string_view name) {
    const Asset<SoundBank> bank = Resources::Load<SoundBank>("sounds");
    if (!bank)
        return nullptr;

    const Table& table = (*bank).*member;
    if (const auto found = table.find(name); found != table.end())
        return &found->second;
    const auto names = std::views::keys(table);
    LogError("There is no {} \"{}\"; the nearest is \"{}\"", sort, name,
             NearestName(name, {names.begin(), names.end()}));
    return nullptr;
}

} // namespace

Asset<SoundBank> SoundBank::Read(const std::filesystem::path& file) {
    const Node root = Node::ReadFile(file);
    root.AllowKeys({"groups", "playlists"});

    auto bank = std::make_shared<SoundBank>();
    for (const Node& entry : root["groups"].Entries())
        bank->groups[entry.Key()] = ReadGroup(entry);
    for (const Node& entry : root["playlists"].Entries())
        bank->playlists[entry.Key()] = ReadPlaylist(entry);
    return bank;
}

const SoundGroup* SoundBank::FindGroup(std::string_view name) {
    return Find(&SoundBank::groups, "sound", name);
}

const Playlist* SoundBank::FindPlaylist(std::string_view name) {
    return Find(&SoundBank::playlists, "playlist", name);
}

} // namespace engine
