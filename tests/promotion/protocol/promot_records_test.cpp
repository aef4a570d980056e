#include "promotion/protocol/json_custom.h"
#include "promotion/protocol/promot_responses.h"

#include "platform/os/desktop_os.h"
#include "support/engine_test.h"

using namespace PromotSystem;
using enum InterstitialAdPosition;
using testing::ElementsAre;

namespace {

using PromotionRecords = EngineTest;

template <class T>
T Explained(std::string_view text) {
    std::shared_ptr<T> record = JsonCustom::ToObject<T>(text);
    EXPECT_TRUE(record) << text;
    record->ExplainValues();
    return *record;
}

std::vector<InterstitialAdPosition> AllowedBy(const PromotResponseBodyPromotFlag& flags) {
    std::vector<InterstitialAdPosition> allowed;
    for (const auto& [name, position] : engine::EnumMembers<InterstitialAdPosition>())
        if (flags.CheckAllowInterstitialAd(position))
            allowed.push_back(position);
    return allowed;
}

std::vector<std::string> IdsOf(const std::vector<PromotResponseGameInfoAndResource>& games) {
    std::vector<std::string> ids;
    for (const auto& game : games)
        ids.push_back(game.game_id.value_or("none"));
    return ids;
}

PromotResponseResourceInfo Media(PromotResourceType kind, Nullable<std::string> id, Nullable<std::string> name) {
    PromotResponseResourceInfo media;
    media.resource_type = kind;
    media.resource_id = std::move(id);
    media.name = std::move(name);
    return media;
}

TEST_F(PromotionRecords, AllowInterstitialsWhereTheServerListsThem) {
    const std::vector all = {SplashScreen, GamePlay, GamePause, GameComplete, GameFail, ExitDialog};
    const std::pair<std::string_view, std::vector<InterstitialAdPosition>> cases[] = {
        {R"("enable_interstitial_pos":"2,4")", {GamePlay, GameComplete}},
        {R"("enable_interstitial_pos":"[2,4]")", {GamePlay, GameComplete}},
        {R"("enable_interstitial_pos":"\"2, 4\"")", {GamePlay, GameComplete}},
        {R"("enable_interstitial_pos":"")", all},
        {R"("enable_interstitial_pos":null)", all},
        {R"("other":1)", all},
        {R"("enable_interstitial_pos":"[]")", {}},
        {R"("enable_interstitial_pos":"\"\"")", {}},
    };
    for (const auto& [field, allowed] : cases)
        EXPECT_EQ(AllowedBy(Explained<PromotResponseBodyPromotFlag>("{" + std::string(field) + "}")), allowed) << field;

    // Until the answer has been explained, every position is allowed.
    const auto unexplained = JsonCustom::ToObject<PromotResponseBodyPromotFlag>(R"({"enable_interstitial_pos":"2"})");
    EXPECT_EQ(AllowedBy(*unexplained), all);
    EXPECT_EQ(Logged(" <- todo test log -> PromotSystem:\tCheckAllowInterstitialAd. result:(False) "
                     "AdPosition:(SplashScreen:1)   ExplainedValueFlag:(True), enable_interstitial_pos:(2,4)"),
              1);
}

TEST_F(PromotionRecords, ShowSpecialGamesAloneAndElseTheInnerThenTheOuterOnes) {
    auto answer = Explained<PromotResponseBodyOnPromotGames>(
        R"({"inner_games":[{"game_id":"i1"},{"game_id":"i2"}],"ext_games":[{"game_id":"e1"}],"special_games":[]})");
    std::vector<PromotResponseGameInfoAndResource> shown(3);
    EXPECT_EQ(answer.SetPromotGameList(shown), 3);
    EXPECT_THAT(IdsOf(shown), ElementsAre("i1", "i2", "e1"));
    EXPECT_FALSE(answer.CheckIfInSpecialGameList("i1"));

    answer.special_games->emplace_back().game_id = "s1";
    EXPECT_EQ(answer.SetPromotGameList(shown), 1);
    EXPECT_THAT(IdsOf(shown), ElementsAre("s1"));
    EXPECT_TRUE(answer.CheckIfInSpecialGameList("s1"));

    answer.special_games.reset();
    answer.inner_games.reset();
    EXPECT_EQ(answer.SetPromotGameList(shown), 1);
    EXPECT_FALSE(answer.CheckIfInSpecialGameList("s1"));
}

TEST_F(PromotionRecords, AreRepairedOnceExplained) {
    const auto games = Explained<PromotResponseBodyOnPromotGames>(
        R"({"inner_games":[{"name":"Ferry &amp; Quay &amp;amp;","resources":null,"tags":null}],"ext_games":null})");
    const PromotResponseGameInfoAndResource& game = games.inner_games->at(0);
    EXPECT_EQ(game.name, "Ferry & Quay &amp;");
    EXPECT_THAT(*game.resources, testing::IsEmpty());
    EXPECT_THAT(*game.tags, testing::IsEmpty());
    EXPECT_THAT(*games.ext_games, testing::IsEmpty());
    EXPECT_TRUE(games.ExplainedValueFlag());

    const auto media =
        Explained<PromotResponseBodyPromotResources>(R"({"results":[{"game_id":"g","resources":null}]})");
    EXPECT_THAT(*media.results->at(0).resources, testing::IsEmpty());
    EXPECT_THAT(*Explained<PromotResponseBodyPromotResources>(R"({"results":null})").results, testing::IsEmpty());

    const auto broadcasts = Explained<PromotResponseBodyGameBroadcasts>(
        R"({"result":[{"game":{"name":"a &amp; b","tags":null}},{"id":"no game"}]})");
    EXPECT_EQ(broadcasts.result->at(0).game->name, "a & b");
    EXPECT_THAT(*broadcasts.result->at(0).game->tags, testing::IsEmpty());
    EXPECT_THAT(*Explained<PromotResponseBodyGameBroadcasts>(R"({"result":null})").result, testing::IsEmpty());
}

TEST_F(PromotionRecords, NameCacheFilesByKindIdAndExtension) {
    using enum PromotResourceType;
    const std::pair<PromotResponseResourceInfo, std::string_view> cases[] = {
        {Media(InterstitialHouseAd, "77", "a.png"), "1_77.png"},
        {Media(Icon, "5", "icon"), "0_5icon"},
        {Media(ShortVideo, std::nullopt, "v.mp4"), "4_v.mp4"},
        {Media(ShortVideo, "", "v.mp4"), "4_v.mp4"},
        {Media(RectangleHouseAd, "9", "a.b.jpg"), "2_9.jpg"},
        {Media(BroadcastImage, "x", ""), ""},
        {Media(Icon, "5", std::nullopt), ""},
    };
    for (const auto& [media, name] : cases)
        EXPECT_EQ(media.GetCacheFileName(), name) << media.Info();
}

TEST_F(PromotionRecords, FindTheFirstMediaOfAKind) {
    PromotResponseGameInfoAndResource game;
    game.resources = {Media(PromotResourceType::Icon, "a", "a.png"), Media(PromotResourceType::ShortVideo, "b", "b"),
                      Media(PromotResourceType::Icon, "c", "c.png")};
    EXPECT_EQ(game.GetResource(PromotResourceType::Icon, true)->resource_id, "a");
    EXPECT_EQ(game.GetResource(PromotResourceType::ShortVideo, false)->resource_id, "b");

    EXPECT_EQ(game.GetResource(PromotResourceType::FullScreenHouseAd, false), nullptr);
    EXPECT_EQ(Logged("Not Find Target Resource type"), 0);
    EXPECT_EQ(game.GetResource(PromotResourceType::FullScreenHouseAd, true), nullptr);
    EXPECT_EQ(Logged("PromotSystem:\t Not Find Target Resource type FullScreenHouseAd -> Time:"), 1);

    // An empty list is reported whatever is asked.
    game.resources.reset();
    EXPECT_EQ(game.GetResource(PromotResourceType::Icon, false), nullptr);
    EXPECT_EQ(Logged(" Empty Resource List, Require Icon"), 1);
}

TEST_F(PromotionRecords, WriteCardTextsInTheDevicesNumberFormat) {
    auto game = *JsonCustom::ToObject<PromotResponseGameInfo>(
        R"({"rating_value":4.46,"rating_count":"1200","install":" 10000 - 50000","price":""})");
    EXPECT_EQ(game.GetRatingValueShowString(), "(4.5)");
    EXPECT_EQ(game.GetRatingCountShowString(), "(1200)");
    EXPECT_EQ(game.GetInstallCountShowString(), "(10000)");
    EXPECT_TRUE(game.IsFreeDownload());

    platform::DesktopOs::Get().fixedLanguage = "German";
    EXPECT_EQ(game.GetRatingValueShowString(), "(4,5)");

    game.install = "500+";
    EXPECT_EQ(game.GetInstallCountShowString(), "(500+)");
    game.install = "";
    game.rating_count.reset();
    game.price = "0.99";
    EXPECT_EQ(game.GetInstallCountShowString(), "");
    EXPECT_EQ(game.GetRatingCountShowString(), "");
    EXPECT_FALSE(game.IsFreeDownload());

    EXPECT_TRUE(PromotResponseGameInfo::IsNullOrEmpty(nullptr));
    EXPECT_TRUE(PromotResponseGameInfo::IsNullOrEmpty(&game));
    game.game_id = "g";
    EXPECT_FALSE(PromotResponseGameInfo::IsNullOrEmpty(&game));
}

TEST_F(PromotionRecords, MakeBroadcastMediaFromTheirAddresses) {
    const auto picture =
        PromotResponseBroadcastInfo::GetResourceInfoFormUrl("https://media.example.org/b/pic_01.jpg?sig=x.y", false);
    EXPECT_EQ(picture.name, "pic_01.jpg");
    EXPECT_EQ(picture.resource_id, "pic_01");
    EXPECT_EQ(picture.resource_type, PromotResourceType::BroadcastImage);
    EXPECT_EQ(picture.md5, std::nullopt);

    const auto video = PromotResponseBroadcastInfo::GetResourceInfoFormUrl("https://h/clip.v1.mp4", true);
    EXPECT_EQ(video.name, "clip.v1.mp4");
    EXPECT_EQ(video.resource_id, "clip.v1");
    EXPECT_EQ(video.resource_type, PromotResourceType::BroadcastVideo);
    EXPECT_EQ(video.GetCacheFileName(), "102_clip.v1.mp4");

    PromotResponseBroadcastInfo broadcast;
    EXPECT_EQ(broadcast.imageResourceInfo(), nullptr);
    broadcast.image = "https://h/a.png";
    const PromotResponseResourceInfo* first = broadcast.imageResourceInfo();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->url, "https://h/a.png");
    EXPECT_EQ(broadcast.imageResourceInfo(), first);
    EXPECT_EQ(broadcast.videoResourceInfo(), nullptr);
}

TEST_F(PromotionRecords, TellWhatABroadcastCarries) {
    using enum PromotBroadcastType;
    const struct {
        Nullable<std::string> content, image, video;
        PromotBroadcastType kind;
    } cases[] = {
        {"hi", std::nullopt, std::nullopt, TextOnly},
        {"hi", "i", "", TextAndMedia},
        {"", "", "v", MediaOnly},
        {std::nullopt, "i", std::nullopt, MediaOnly},
        {"", "", "", None},
    };
    for (const auto& row : cases) {
        PromotResponseBroadcastInfo broadcast;
        broadcast.content = row.content;
        broadcast.image = row.image;
        broadcast.video = row.video;
        EXPECT_EQ(broadcast.CheckBroadcastType(), row.kind) << row.content.value_or("null");
    }

    const std::vector<PromotBroadcastType> none, any = {None}, texts = {TextOnly, MediaOnly}, late = {TextOnly, None};
    EXPECT_TRUE(PromotResponseBroadcastInfo::CheckContainInDisplayTypes(none, None));
    EXPECT_TRUE(PromotResponseBroadcastInfo::CheckContainInDisplayTypes(any, TextAndMedia));
    EXPECT_TRUE(PromotResponseBroadcastInfo::CheckContainInDisplayTypes(texts, MediaOnly));
    EXPECT_FALSE(PromotResponseBroadcastInfo::CheckContainInDisplayTypes(texts, TextAndMedia));
    EXPECT_FALSE(PromotResponseBroadcastInfo::CheckContainInDisplayTypes(texts, None));
    EXPECT_TRUE(PromotResponseBroadcastInfo::CheckContainInDisplayTypes(late, TextAndMedia));
}

TEST_F(PromotionRecords, ReadABroadcastsTypeAsAFlag) {
    PromotResponseBroadcastInfo broadcast;
    EXPECT_FALSE(broadcast.type_bool());
    broadcast.type = " true ";
    EXPECT_TRUE(broadcast.type_bool());
    broadcast.type = "2";
    EXPECT_FALSE(broadcast.type_bool());
}

} // namespace
