// Sounds, tweens, views and some resources are asked for by plain texts, which no loader can check. These tests gather
// such texts from the code and from the content, and look each one up.

#include "driving/cameras/smooth_follow.h"
#include "driving/level/car_park_game_rule.h"
#include "engine/audio/sound_bank.h"
#include "engine/render/texture.h"
#include "engine/scene/loading/assembly.h"
#include "foundation/data/game_data_extensions.h"
#include "foundation/data/records.h"
#include "support/engine_test.h"

#include <fstream>
#include <regex>
#include <set>

using namespace engine;

namespace {

using Texts = std::set<std::string>;

/// What the pattern's first group matches anywhere in the game's code.
Texts InCode(const std::string& pattern) {
    // Compiled once, since the same pattern is run over the lines of the whole source tree.
    const std::regex wanted(pattern, std::regex::optimize);
    Texts found;
    for (const auto& file : std::filesystem::recursive_directory_iterator(SourceFolder() / "src")) {
        std::ifstream stream(file.path());
        // Folders are skipped by the loop's condition. The search for a quote is a cheap test
        // before the slow regular expression, and loses nothing because the patterns used here all
        // contain a quote. Only the first match of a line is gathered.
        for (std::string line; file.is_regular_file() && std::getline(stream, line);)
            if (std::smatch match; Contains(line, "\"") && std::regex_search(line, match, wanted))
                found.insert(match[1]);
    }
    // A pattern that finds nothing would let the loop that uses it pass without a single check, so
    // an empty result fails.
    EXPECT_FALSE(found.empty()) << pattern;
    return found;
}

// Walks the tree and carries the dotted path of keys down with it. A button's sound has a path
// that ends in ".Button.sound", which fits both "Button.sound" and plain "sound". A node without a
// key, such as a list item, keeps the path from above.
void Gather(const Node& node, const std::string& above, const Texts& fields, Texts& found) {
    const std::string keys = node.Key().empty() ? above : above + '.' + ReplaceAll(node.Key(), "/", ".");
    // The dot before the field makes it match whole keys only: "soundName" does not fit a key
    // "mysoundName".
    if (std::ranges::any_of(fields, [&](const std::string& field) { return keys.ends_with('.' + field); }))
        for (const Node& value : node.OneOrMore())
            if (value.IsScalar() && !value.Text().empty())
                found.insert(value.Text());

    if (!node.IsScalar())
        for (const Node& child : node.IsMap() ? node.Entries() : node.Items())
            Gather(child, keys, fields, found);
}

/// The values that any scene or template gives to fields of these names, which may begin with their class.
Texts InContent(const Texts& fields) {
    Texts found;
    for (const ResourceKind kind : {Template::kind, SceneFile::kind})
        for (const std::string& path : Resources::List(kind))
            Gather(Node::ReadFile(Resources::FindFile(kind, path)), "", fields, found);
    EXPECT_FALSE(found.empty()) << *fields.begin();
    return found;
}

// Both sets are taken by value, because `merge` moves the elements out of its argument.
Texts operator+(Texts some, Texts more) {
    some.merge(more);
    return some;
}

} // namespace

using Names = EngineTest;

TEST_F(Names, EverySoundAndPlaylistExists) {
    // The raw strings end in `)re"`, since the pattern itself contains `)"`, which would close a
    // plain raw string too early.
    for (const std::string& sound : InCode(R"re((?:Sounds::Play|PlaySound)\w*\("([^"]+)")re") +
                                        InContent({"Button.sound", "Toggle.sound", "uishowSound.sound",
                                                   "uihideSound.sound", "soundName", "helloAudio", "byeAudio"}) +
                                        Texts{"level_star1", "level_star2", "level_star3"})
        EXPECT_NE(SoundBank::FindGroup(sound), nullptr) << sound;
    for (const std::string& playlist : InContent({"startPlaylist"}) + Texts{"Cover", "GIFT", "InGame"})
        EXPECT_NE(SoundBank::FindPlaylist(playlist), nullptr) << playlist;
}

TEST_F(Names, EveryTweenIdIsBorneBySomething) {
    // Only the older boarding stop, which no level uses, asks for this one.
    const Texts borne = InContent({"tweenName"}) + Texts{"OpenBusDoor2"};
    // The quote must be followed by a comma or a closing bracket, so a text that is only the first
    // piece of a longer, joined one is not taken for an id.
    for (const std::string& id :
         InCode(R"re(UITween::\w+\("([^"]+)"[,)])re") + InContent({"ShowOverNextIDToPlayer", "HideOverNextIDToPlayer"}))
        EXPECT_TRUE(borne.contains(id)) << id;
}

TEST_F(Names, EveryTemplateAndPictureExists) {
    for (const std::string& path : InCode(R"re((?:Instantiate(?:<\w+>)?|Load<Template>)\("([^"]+)"[,)])re") +
                                       InCode(R"re("((?:LoadBar|RoadMapData)/\w+)")re"))
        EXPECT_TRUE(Resources::Load<Template>(path)) << path;

    // These paths are joined from a folder and a field of a record, so no pattern can find them in
    // the code. The test joins them the same way: the key "car1" needs the template "Bus/car1".
    for (const auto& bus : GameDataExtensions::GetDataList<CarRecord>()) {
        EXPECT_TRUE(Resources::Load<Template>("Bus/" + bus->Key())) << bus->Key();
        EXPECT_TRUE(Resources::Load<Template>("ShowBus/" + bus->toshow.Get())) << bus->Key();
        for (const auto* items : {&bus->paint_list, &bus->wheel_list})
            for (const auto& item : items->Get())
                EXPECT_TRUE(Resources::Load<Texture>("CarTex/" + item->resouce.Get())) << item->Key();
        for (const auto& wheel : bus->wheel_list.Get())
            EXPECT_TRUE(Resources::Load<Texture>("Icon/" + wheel->icon.Get())) << wheel->Key();
    }
    for (const auto& map : GameDataExtensions::GetDataList<SceneDataRecord>())
        EXPECT_TRUE(Resources::Load<Texture>("Icon/" + map->viewImage.Get())) << map->Key();
}

TEST_F(Names, EveryViewAndRadioTrackExists) {
    // The rule is dereferenced two lines below, so its scene has to be loaded and run first.
    Scenes::Load("ingame");
    Frames();
    const CarParkGameRule& rule = *CarParkGameRule::single;

    for (const std::string& view : InCode(R"re((?:View = |ChangeCameraByName\()"([^"]+)")re") +
                                       InContent({"cameraList", "useCameraList", "buttonName"}))
        EXPECT_TRUE(rule.followCamera->ReturnCamera(view)) << view;

    std::vector<std::string> tracks;
    for (const Asset<AudioClip>& clip : SoundBank::FindPlaylist("InGame")->clips)
        tracks.push_back(clip->path);
    // Compares order and length too: a track that is moved in one list must be moved in the other.
    EXPECT_EQ(rule.MusicList, tracks);
}
