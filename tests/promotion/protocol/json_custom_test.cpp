#include "promotion/protocol/json_custom.h"
#include "promotion/protocol/promot_requests.h"
#include "promotion/protocol/promot_responses.h"

#include "platform/os/desktop_os.h"
#include "support/engine_test.h"

using namespace PromotSystem;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

using TolerantJson = EngineTest;

template <class T>
std::shared_ptr<T> Parsed(std::string_view text) {
    bool success = false;
    std::shared_ptr<T> record = JsonCustom::ToObject<T>(text, success);
    EXPECT_TRUE(success) << text;
    EXPECT_TRUE(record) << text;
    return record;
}

/// The resource_type of a resource record written with that JSON value.
PromotResourceType KindOf(std::string_view value) {
    return Parsed<PromotResponseResourceInfo>(fmt::format(R"({{"resource_type":{}}})", value))->resource_type;
}

TEST_F(TolerantJson, ReadsFlagsFromFlagsNumbersAndTexts) {
    const std::pair<std::string_view, bool> cases[] = {
        {"true", true},   {"1", true},       {R"("1")", true}, {R"(" On ")", true}, {R"("TRUE")", true},
        {"false", false}, {"0", false},      {"2", false},     {"-1", false},       {R"("yes")", false},
        {R"("")", false}, {R"(" ")", false}, {"null", false},
    };
    for (const auto& [value, expected] : cases) {
        const auto flags = Parsed<PromotResponseBodyPromotFlag>(fmt::format(R"({{"enable_promote_other":{}}})", value));
        EXPECT_EQ(flags->enable_promote_other, expected) << value;
    }
}

TEST_F(TolerantJson, ReadsMediaKindsByNameByNumberAndFromDigitTexts) {
    for (const std::string_view value : {R"("ShortVideo")", R"("4")", R"(" 4 ")", "4"})
        EXPECT_EQ(KindOf(value), PromotResourceType::ShortVideo) << value;
    EXPECT_EQ(KindOf("101"), PromotResourceType::BroadcastImage);

    EXPECT_EQ(KindOf(R"("7")"), PromotResourceType::Icon);
    EXPECT_TRUE(TakeError("StringForceToEnum PromotSystem::PromotResourceType. error. input:(7). return default "
                          "value:(Icon)"));

    // A member is named exactly, so a text that is no number reads 0 by the integer rule alone.
    EXPECT_EQ(KindOf(R"("shortvideo")"), PromotResourceType::Icon);
    EXPECT_TRUE(TakeError("StringTryToParse int error. input:(shortvideo)"));
    EXPECT_EQ(Logged("StringForceToEnum"), 1);
}

TEST_F(TolerantJson, ReadsNumbersFromNumbersAndTexts) {
    const auto game = Parsed<PromotResponseGameInfo>(R"({"rating_value":"4.5","interstitial":1})");
    EXPECT_EQ(game->rating_value, 4.5f);
    EXPECT_TRUE(game->interstitial);

    EXPECT_EQ(Parsed<PromotResponseGameInfo>(R"({"rating_value":3})")->rating_value, 3.0f);
    EXPECT_EQ(Parsed<PromotResponseBroadcastInfo>(R"({"sort":"-12"})")->sort, -12);
    EXPECT_EQ(Parsed<PromotResponseBroadcastInfo>(R"({"sort":"99999999999"})")->sort, 0);
    EXPECT_TRUE(TakeError("StringTryToParse int error. input:(99999999999)"));
}

TEST_F(TolerantJson, FailsTheWholeTextForAnyOtherPairing) {
    const std::string_view cases[] = {
        R"({"code":0})",                        // a number for a text
        R"({"code":true})",                     // a flag for a text
        R"({"code":["0000"]})",                 // a list for a text
        R"({"games":"[]"})",                    // a text for a list
        R"({"games":{}})",                      // a record for a list
        R"({"games":[1]})",                     // a number for a record
        R"({"games":[{"interstitial":[]}]})",   // a list for a flag
        R"({"games":[{"interstitial":1.0}]})",  // a fraction for a flag
        R"({"games":[{"rating_value":true}]})", // a flag for a number
        R"({"games":[{"rating_value":1e39}]})", // beyond a float
        R"({"games":[{"resources":[{"resource_type":2.5}]}]})",
        R"({"games":[{"resources":[{"resource_type":4294967296}]}]})",
        R"([{"code":"0000"}])", // a list for the answer
        R"({"code":"0000")",    // no JSON
        "",
        "{\"code\":\"\xff\xfe\"}", // damaged UTF-8
    };
    for (const std::string_view text : cases) {
        bool success = true;
        EXPECT_EQ(JsonCustom::ToObject<PromotResponseBodyUnPromotGames>(text, success), nullptr) << text;
        EXPECT_FALSE(success) << text;
    }
    EXPECT_EQ(Logged("Json To PromotSystem::PromotResponseBodyUnPromotGames Error. json: "),
              static_cast<int>(std::size(cases)));
    TakeError("Json To");
}

TEST_F(TolerantJson, SaysWhereTheValueThatDidNotFitIs) {
    EXPECT_EQ(JsonCustom::ToObject<PromotResponseBodyOnPromotGames>(
                  R"({"inner_games":[{"name":"a"},{"tags":[{"tag_id":7}]}]})"),
              nullptr);
    EXPECT_TRUE(TakeError("inner_games[1].tags[0].tag_id: a number where a text is wanted"));
}

TEST_F(TolerantJson, LeavesNullTextsAndListsNullAndOtherValuesAtTheirDefaults) {
    const auto flags = Parsed<PromotResponseBodyPromotFlag>(
        R"({"code":null,"msg":"","enable_promote_other":null,"enable_offerwall":null})");
    EXPECT_EQ(flags->code, std::nullopt);
    EXPECT_EQ(flags->msg, "");
    EXPECT_FALSE(flags->enable_promote_other);
    EXPECT_EQ(flags->enable_offerwall, std::nullopt);
    EXPECT_EQ(flags->enable_cash_ad_banner, "");

    const auto broadcasts =
        Parsed<PromotResponseBodyGameBroadcasts>(R"({"result":[{"sort":null,"game":null,"type":null}]})");
    EXPECT_EQ(broadcasts->result->at(0).sort, 0);
    EXPECT_EQ(broadcasts->result->at(0).game, std::nullopt);

    const auto games = Parsed<PromotResponseBodyUnPromotGames>(R"({"games":null})");
    EXPECT_EQ(games->games, std::nullopt);
    games->ExplainValues();
    EXPECT_THAT(*games->games, testing::IsEmpty());
}

TEST_F(TolerantJson, DropsNullRecordsFromListsWithAWarning) {
    const auto games = Parsed<PromotResponseBodyUnPromotGames>(R"({"games":[null,{"game_id":"a"},null]})");
    ASSERT_EQ(games->games->size(), 1u);
    EXPECT_EQ(games->games->at(0).game_id, "a");
    EXPECT_EQ(Logged("JsonCustom. games[0] is null and left out"), 1);
    EXPECT_EQ(Logged("JsonCustom. games[2] is null and left out"), 1);
}

TEST_F(TolerantJson, SkipsKeysThatNameNoField) {
    const auto games = Parsed<PromotResponseBodyUnPromotGames>(
        R"({"code":"0000","extra":{"deep":[1,[2,{"x":null}]]},"games":[{"game_id":"a","Game_Id":1}]})");
    EXPECT_EQ(games->code, "0000");
    EXPECT_EQ(games->games->at(0).game_id, "a");
}

TEST_F(TolerantJson, GivesNoneWithSuccessForTheJsonNull) {
    bool success = false;
    EXPECT_EQ(JsonCustom::ToObject<PromotResponseBodyBaseMessage>(" null ", success), nullptr);
    EXPECT_TRUE(success);
}

TEST_F(TolerantJson, RefusesDeepNestingAndHugeTextsWithAShortLine) {
    const std::string deep = R"({"extra":)" + std::string(10'000, '[') + std::string(10'000, ']') + "}";
    EXPECT_EQ(JsonCustom::ToObject<PromotResponseBodyBaseMessage>(deep), nullptr);
    EXPECT_TRUE(TakeError("the text nests more than 64 deep"));

    // Brackets inside texts do not count.
    EXPECT_TRUE(Parsed<PromotResponseBodyBaseMessage>(R"({"msg":")" + std::string(100, '[') + R"("})"));

    std::string huge = R"({"code":"0000","msg":")" + std::string(10'000'000, 'x') + R"("})";
    std::vector<std::string> lines;
    const engine::LogSink previous =
        engine::ReplaceLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(JsonCustom::ToObject<PromotResponseBodyBaseMessage>(huge), nullptr);
    engine::ReplaceLogSink(previous);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], testing::HasSubstr("bytes long, more than the"));
    EXPECT_LT(lines[0].size(), 5'000u);
}

TEST_F(TolerantJson, WritesFieldsInOrderWithNumbersAsTextsAndNullAsNull) {
    const PromotResourceType kinds[] = {PromotResourceType::Icon, PromotResourceType::ShortVideo};
    EXPECT_EQ(JsonCustom::ToJson(
                  PromotRequestBodyResourceTypeAndPage("org.example.kerbside", PromotPlatformType::Android, 2, kinds)),
              R"({"bundle":"org.example.kerbside","platform":"0","resource_type":["0","4"],"page":"2"})");
    EXPECT_EQ(JsonCustom::ToJson(PromotRequestBodyGameKey()), R"({"bundle":null,"platform":null})");
    EXPECT_EQ(JsonCustom::ToJson(PromotRequestBodyGameResourceList({{"g1", kinds}, {"g2", {"101"}}})),
              R"({"game_ids":[{"game_id":"g1","resource_type":["0","4"]},{"game_id":"g2","resource_type":["101"]}]})");
    EXPECT_EQ(JsonCustom::ToJson(PromotEventBodyDeviceAndPromotIds("d", {{"g", {"r1", "r2"}}})),
              R"({"device_id":"d","info":[{"game_id":"g","resource_ids":["r1","r2"]}]})");
    EXPECT_EQ(JsonCustom::ToJson(PromotEventBodyClientDevice("b", PromotPlatformType::IOS, "d")),
              R"({"bundle":"b","platform":"1","device_id":"d"})");
}

TEST_F(TolerantJson, TakesARecordToJsonAndBack) {
    PromotResponseBroadcastInfo broadcast;
    broadcast.id = "b1";
    broadcast.content = "Tram \"Tracks\" é";
    broadcast.sort = 3;
    PromotResponseResourceInfo icon;
    icon.resource_id = "r";
    broadcast.game.emplace().resources->push_back(icon);

    const auto copy = JsonCustom::TestJson(broadcast);
    ASSERT_TRUE(copy);
    EXPECT_EQ(JsonCustom::ToJson(*copy), JsonCustom::ToJson(broadcast));
    EXPECT_EQ(copy->content, broadcast.content);
    EXPECT_EQ(copy->game->resources->at(0).resource_id, "r");
    EXPECT_EQ(copy->image, std::nullopt);

    // Lists of records are stored the same way.
    const std::vector<PromotEventBodyPromotIDs> stored = {{"g1", {"a"}}, {"g2", {}}};
    const auto read = JsonCustom::ToObject<std::vector<PromotEventBodyPromotIDs>>(JsonCustom::ToJson(stored));
    ASSERT_TRUE(read);
    EXPECT_EQ(JsonCustom::ToJson(*read),
              R"([{"game_id":"g1","resource_ids":["a"]},{"game_id":"g2","resource_ids":[]}])");
}

TEST_F(TolerantJson, ForcesTextsToFlags) {
    for (const auto& [text, expected] : std::initializer_list<std::pair<std::string_view, bool>>{
             {"on", true}, {" TRUE\t", true}, {"1", true}, {"01", false}, {"off", false}, {"", false}})
        EXPECT_EQ(JsonCustom::StringForceToBool(text), expected) << text;
    EXPECT_TRUE(JsonCustom::StringForceToBool("", true));
    EXPECT_FALSE(JsonCustom::StringForceToBool(" ", true));
}

TEST_F(TolerantJson, ForcesTextsToWholeNumbers) {
    for (const auto& [text, expected] : std::initializer_list<std::pair<std::string_view, int>>{
             {" 42 ", 42}, {"+7", 7}, {"-3", -3}, {"", 0}, {"2147483647", 2147483647}})
        EXPECT_EQ(JsonCustom::StringForceToInt(text), expected) << text;
    EXPECT_EQ(Logged("StringTryToParse"), 0);

    for (const std::string_view text : {"4.5", "2147483648", "1e3", "0x10", "seven"})
        EXPECT_EQ(JsonCustom::StringForceToInt(text), 0) << text;
    EXPECT_EQ(Logged("StringTryToParse int error. input:("), 5);
    TakeError("StringTryToParse");
}

TEST_F(TolerantJson, ForcesTextsToNumbersInTheDevicesFormat) {
    const struct {
        std::string_view language, text;
        float expected;
        int firstErrors, retryErrors, retryWarnings;
    } cases[] = {
        {"English", "4.5", 4.5f, 0, 0, 0},   {"English", "1,000.5", 1000.5f, 0, 0, 0},
        {"English", "-2e3", -2000, 0, 0, 0}, {"German", "4,5", 4.5f, 0, 0, 0},
        {"German", "4.5", 45, 0, 0, 0},      {"French", "4,5", 4.5f, 0, 0, 0},
        {"French", "4.5", 4.5f, 1, 0, 1},    {"French", "4.5.1", 0, 1, 1, 0},
        {"English", "1e39", 0, 1, 0, 0},     {"English", "nan", 0, 1, 0, 0},
        {"English", "", 0, 0, 0, 0},
    };
    for (const auto& row : cases) {
        platform::DesktopOs::Get().fixedLanguage = std::string(row.language);
        const auto counts = [this] {
            return std::array{Logged("StringTryToParse float error. input:"), Logged("form temp input"),
                              Logged("unknow reason")};
        };
        const auto before = counts();
        EXPECT_EQ(JsonCustom::StringForceToFloat(row.text), row.expected) << row.language << " " << row.text;
        const auto after = counts();
        EXPECT_EQ(after[0] - before[0], row.firstErrors) << row.language << " " << row.text;
        EXPECT_EQ(after[1] - before[1], row.retryErrors) << row.language << " " << row.text;
        EXPECT_EQ(after[2] - before[2], row.retryWarnings) << row.language << " " << row.text;
    }
    EXPECT_EQ(Logged("replace input:(4.5) to (4,5), result:(4.5)"), 1);
    TakeError("StringTryToParse");
    EXPECT_EQ(JsonCustom::StringForceToDouble("0.1"), 0.1);
}

TEST_F(TolerantJson, ForcesTextsToListsOfWholeNumbers) {
    const std::pair<std::string_view, std::vector<int>> cases[] = {
        {"2,4", {2, 4}}, {"[2,4]", {2, 4}}, {R"("2,4")", {2, 4}}, {" 2 , 4 ", {2, 4}}, {"2,,4", {2, 0, 4}}, {"[]", {0}},
        {R"("")", {0}},  {"", {}},          {"7", {7}},           {"[2,4", {0, 4}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_THAT(JsonCustom::StringForceToListInt(text), ElementsAreArray(expected)) << text;
    EXPECT_THAT(JsonCustom::StringForceToListInt("1;2,3", ";,"), ElementsAre(1, 2, 3));
    TakeError("StringTryToParse int error. input:([2)");
}

} // namespace
