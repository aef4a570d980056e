// The demo catalogue is what the local promotion server answers, file for file. These tests read it as the client
// will: each answer maps whole to its record and holds no key that the record lacks, and every picture that an answer
// names is baked and served.
#include "promotion/platform/promot_platform.h"
#include "promotion/protocol/json_custom.h"
#include "promotion/protocol/promot_responses.h"

#include "support/engine_test.h"

#include <fmt/format.h>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

using namespace PromotSystem;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

const fs::path sources = SourceFolder() / "content/promotion/demo";
const fs::path served = BakedFolder() / "promotion/demo";
constexpr std::string_view mediaAddress = "{server}/media/";

std::string ReadText(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

/// An answer as the client reads it and would write it again: the mapped record, explained, as JSON. None when the
/// mapper cannot read it, which it logs.
using Reader = json (*)(const std::string& text);

template <class Answer>
json ReadAs(const std::string& text) {
    bool successFlag = false;
    const std::shared_ptr<Answer> record = JsonCustom::ToObject<Answer>(text, successFlag);
    if (!successFlag || !record)
        return json();
    record->ExplainValues();
    return json::parse(JsonCustom::ToJson(*record));
}

/// The answer that a file of the catalogue is, by its place; none for a file that answers no request.
Reader ReaderAt(const std::string& file) {
    if (file == "game/promote/enable.json")
        return ReadAs<PromotResponseBodyPromotFlag>;
    if (file == "game/promote/active/list.json")
        return ReadAs<PromotResponseBodyOnPromotGames>;
    if (std::regex_match(file, std::regex("game/promote/inactive/list/[0-9]+\\.json")))
        return ReadAs<PromotResponseBodyUnPromotGames>;
    if (file == "game/resource/list.json")
        return ReadAs<PromotResponseBodyPromotResources>;
    if (std::regex_match(file, std::regex("game/broadcast(/[A-Za-z]+)?\\.json")))
        return ReadAs<PromotResponseBodyGameBroadcasts>;
    if (file.starts_with("statistic/"))
        return ReadAs<PromotResponseBodyBaseMessage>;
    return nullptr;
}

/// Names every key of the answer that the record has no field for, which the client would skip unread.
void FindUnread(const json& answer, const json& read, const std::string& where, std::vector<std::string>& unread) {
    if (answer.is_object() && read.is_object()) {
        for (const auto& [key, value] : answer.items()) {
            if (read.contains(key))
                FindUnread(value, read[key], where + "." + key, unread);
            else
                unread.push_back(where + "." + key);
        }
    } else if (answer.is_array() && read.is_array()) {
        for (size_t index = 0; index < std::min(answer.size(), read.size()); ++index)
            FindUnread(answer[index], read[index], fmt::format("{}[{}]", where, index), unread);
    }
}

/// Every answer of the catalogue, by its path below the folder. Its account, when it has one, is no answer.
std::map<std::string, json> Answers() {
    std::map<std::string, json> answers;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sources)) {
        const std::string file = fs::relative(entry.path(), sources).generic_string();
        if (entry.path().extension() == ".json" && file != "account.json")
            answers[file] = json::parse(ReadText(entry.path()));
    }
    return answers;
}

/// Every game that an answer offers, with the file it is in.
std::vector<std::pair<std::string, json>> Games() {
    std::vector<std::pair<std::string, json>> games;
    for (const auto& [file, answer] : Answers()) {
        for (const char* list : {"special_games", "inner_games", "ext_games", "games"})
            for (const json& game : answer.value(list, json::array()))
                games.emplace_back(file, game);
        for (const json& broadcast : answer.value("result", json::array()))
            if (broadcast.contains("game"))
                games.emplace_back(file, broadcast["game"]);
    }
    return games;
}

/// The name after "{server}/media/", or none for an address of another form.
std::optional<std::string> MediaName(const std::string& address) {
    if (!address.starts_with(mediaAddress))
        return std::nullopt;
    return address.substr(mediaAddress.size());
}

/// The names that the cache writes under, and so the only ones that the client keeps.
bool IsSafeFileName(const std::string& name) {
    return std::regex_match(name, std::regex("[A-Za-z0-9._-]{1,128}")) && name.find("..") == std::string::npos;
}

using DemoCatalogue = EngineTest;

TEST_F(DemoCatalogue, AnswersAreReadWholeAsTheClientsRecords) {
    // Texts must be JSON strings: a number there fails the whole answer, and the test with it.
    for (const auto& [file, answer] : Answers()) {
        SCOPED_TRACE(file);
        const Reader read = ReaderAt(file);
        ASSERT_TRUE(read) << "it answers no request";
        const json record = read(ReadText(sources / file));
        ASSERT_TRUE(record.is_object());
        EXPECT_EQ(record.value("code", ""), "0000");

        std::vector<std::string> unread;
        FindUnread(answer, record, file, unread);
        EXPECT_THAT(unread, testing::IsEmpty());
    }
}

TEST_F(DemoCatalogue, EveryGameCanBeShownOpenedAndOffered) {
    const std::string runningGame = Answers().at("game/promote/enable.json").at("game_id");
    const PromotPlatform::PromotUrlKeys& store =
        *PromotPlatform::PromotUrlKeys::GetPromotUrlKeys(PromotPlatformType::Android);

    for (const auto& [file, game] : Games()) {
        SCOPED_TRACE(file + ": " + game.dump());
        for (const char* text : {"name", "game_id", "gtoken_desc"})
            EXPECT_FALSE(game.value(text, "").empty()) << text;
        EXPECT_NE(game.value("game_id", ""), runningGame);

        bool isApp = false, isPublisherName = false, isPublisherId = false;
        std::string package;
        EXPECT_TRUE(store.GetTargetId(game.value("url", ""), isApp, isPublisherName, isPublisherId, package));
        EXPECT_TRUE(isApp);

        EXPECT_TRUE(std::regex_match(game.value("gtoken", ""), std::regex("[1-9][0-9]*"))) << "an offer-wall reward";
        EXPECT_THAT(game.value("rating_value", 0.0), testing::AllOf(testing::Ge(1), testing::Le(5)));
        EXPECT_THAT(game.value("tags", json::array()), testing::Not(testing::IsEmpty()));

        using enum PromotResourceType;
        std::set<PromotResourceType> kinds;
        for (const json& resource : game.value("resources", json::array())) {
            const auto record = JsonCustom::ToObject<PromotResponseResourceInfo>(resource.dump());
            ASSERT_TRUE(record);
            kinds.insert(record->resource_type);
        }
        EXPECT_EQ(kinds, decltype(kinds)({Icon, InterstitialHouseAd, RectangleHouseAd, FullScreenHouseAd, ShortVideo}))
            << "an icon, a house ad of every kind and a short video";
    }
}

TEST_F(DemoCatalogue, AGameIsTheSameInEveryAnswerAndOnOnePageAtMost) {
    std::map<std::string, json> firstSeen;
    std::map<std::string, std::string> tagNames;
    for (const auto& [file, game] : Games()) {
        const auto [seen, isNew] = firstSeen.try_emplace(game.value("game_id", ""), game);
        EXPECT_EQ(seen->second, game) << file << " tells " << seen->first << " otherwise";
        for (const json& tag : game.value("tags", json::array())) {
            const auto [name, isNewTag] = tagNames.try_emplace(tag.value("tag_id", ""), tag.value("name", ""));
            EXPECT_EQ(name->second, tag.value("name", "")) << "the tag " << name->first;
        }
    }

    const std::map<std::string, json> answers = Answers();
    std::map<std::string, json> resources;
    for (const json& result : answers.at("game/resource/list.json").at("results"))
        resources[result.at("game_id")] = result.at("resources");
    for (const auto& [id, game] : firstSeen)
        EXPECT_EQ(resources[id], game.at("resources")) << "the resource answer for " << id;

    // The pages of further games run from 1 with no gap, hold something each, and show no game twice.
    std::set<std::string> listed;
    for (const char* list : {"special_games", "inner_games", "ext_games"})
        for (const json& game : answers.at("game/promote/active/list.json").at(list))
            EXPECT_TRUE(listed.insert(game.at("game_id")).second) << game.at("game_id");
    int pages = 0;
    while (answers.contains(fmt::format("game/promote/inactive/list/{}.json", pages + 1)))
        ++pages;
    for (const auto& [file, answer] : answers) {
        if (file.starts_with("game/promote/inactive/")) {
            EXPECT_LE(std::stoi(fs::path(file).stem().string()), pages) << file << " follows a missing page";
        }
    }
    for (int page = 1; page <= pages; ++page) {
        const json& games = answers.at(fmt::format("game/promote/inactive/list/{}.json", page)).at("games");
        EXPECT_THAT(games, testing::Not(testing::IsEmpty())) << "page " << page;
        for (const json& game : games)
            EXPECT_TRUE(listed.insert(game.at("game_id")).second) << game.at("game_id");
    }
}

TEST_F(DemoCatalogue, MediaAreServedUnderSafeNamesThatNoOtherMediaShare) {
    std::map<std::string, std::string> owners; // file name, and the media that it is
    const auto Own = [&](const std::string& name, const std::string& owner) {
        EXPECT_TRUE(IsSafeFileName(name)) << name;
        const auto [held, isNew] = owners.try_emplace(name, owner);
        EXPECT_EQ(held->second, owner) << name << " is two media";
    };

    for (const auto& [file, game] : Games())
        for (const json& resource : game.at("resources")) {
            const std::string name = resource.at("name");
            SCOPED_TRACE(file + ": " + resource.dump());
            EXPECT_EQ(MediaName(resource.at("url").get<std::string>()), name);
            EXPECT_EQ(resource.value("size", "{size:" + name + "}"), "{size:" + name + "}");
            const std::string md5 = resource.value("md5", "{md5:" + name + "}");
            EXPECT_TRUE(md5 == "{md5:" + name + "}" || std::regex_match(md5, std::regex("[0-9a-f]{32}"))) << md5;
            Own(name, fmt::format("{} {}", resource.at("resource_type").dump(), resource.at("resource_id")));
        }

    // A broadcast's picture is known by its file name alone.
    for (const auto& [file, answer] : Answers())
        for (const json& broadcast : answer.value("result", json::array()))
            for (const char* media : {"image", "video"})
                if (const std::string address = broadcast.value(media, ""); !address.empty()) {
                    const std::optional<std::string> name = MediaName(address);
                    ASSERT_TRUE(name) << file << ": " << address;
                    Own(*name, fmt::format("{} of a broadcast", media));
                }
}

TEST_F(DemoCatalogue, EveryMediaFileThatAnAnswerNamesIsBakedAsThePictureItSaysItIs) {
    const std::regex named(R"(\{(server\}/media/|md5:|size:)([^"}]+))");
    for (const auto& [file, answer] : Answers()) {
        const std::string text = ReadText(sources / file);
        EXPECT_EQ(ReadText(served / file), text) << file << " is served as it stands";

        for (std::sregex_iterator found(text.begin(), text.end(), named), end; found != end; ++found) {
            const std::string name = (*found)[2];
            const std::string bytes = ReadText(served / "media" / name).substr(0, 8);
            if (name.ends_with(".png"))
                EXPECT_EQ(bytes.substr(0, 4), "\x89PNG") << name;
            else if (name.ends_with(".jpg"))
                EXPECT_EQ(bytes.substr(0, 3), "\xFF\xD8\xFF") << name;
            else if (name.ends_with(".mp4"))
                EXPECT_EQ(bytes.substr(4, 4), "ftyp") << name;
            else
                ADD_FAILURE() << file << " names " << name << ", which is no picture";
        }
    }
}

TEST_F(DemoCatalogue, IsServedWithNothingThatItNoLongerHolds) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(served)) {
        const fs::path file = fs::relative(entry.path(), served);
        const bool answer = file.extension() == ".json";
        fs::path source = answer ? file : fs::path(file.string() + ".svg");
        // A game's short video is made from its full-screen picture.
        if (const std::string name = file.filename().string(); name.ends_with("_video.mp4"))
            source = file.parent_path() / (name.substr(0, name.size() - 10) + "_full.jpg.svg");
        EXPECT_TRUE(entry.is_directory() || fs::exists(sources / source)) << file << " is served, but has no source";
    }
}

TEST_F(DemoCatalogue, DrawingsShowOnlyPiecesThatAreThereAndPiecesShowNoOtherFile) {
    // A drawing that another shows is drawn without the files that it shows in its turn, so a piece must hold all
    // of itself.
    const std::regex shown(R"(href="([^"#][^"]*)\")");
    for (const fs::directory_entry& entry : fs::directory_iterator(sources / "media")) {
        const std::string drawing = entry.path().filename().string();
        const std::string text = ReadText(entry.path());
        for (std::sregex_iterator found(text.begin(), text.end(), shown), end; found != end; ++found) {
            const std::string piece = (*found)[1];
            EXPECT_FALSE(drawing.starts_with("_")) << drawing << " is a piece, and shows " << piece;
            EXPECT_TRUE(piece.starts_with("_") && fs::exists(sources / "media" / piece)) << drawing << ": " << piece;
        }
    }
}

} // namespace
