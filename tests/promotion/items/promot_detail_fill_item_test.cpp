/*
 * Checks what a game card shows, which media it counts as displayed, and when it reports a display
 * to the manager. Each test fills one card through FillInfo with a game built by MakeGame and
 * Media, then reads the scene's objects, the card's own fields or the manager's event lists. A
 * display report needs a filled card, a call of SendDisplayedPromotEvent and then two seconds on
 * screen by the card's checker. Filling with nothing must undo all of this, including a report
 * still waiting for its time.
 */
#include "promotion/items/promot_detail_fill_item.h"

#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "platform/os/desktop_os.h"
#include "promotion/cache/promot_resource_info_loader.h"
#include "promotion/items/promot_in_screen_checker.h"
#include "promotion/manager/promot_system_managers.h"
#include "support/engine_test.h"

using namespace PromotSystem;
using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Game = PromotDetailFillItem::Game;

// The id is what tests find again in the card's resource_ids, so each medium of a game needs its
// own.
PromotResponseResourceInfo Media(std::string id, PromotResourceType type) {
    PromotResponseResourceInfo media;
    media.resource_id = id;
    media.resource_type = type;
    media.name = id + ".png";
    // Never fetched: the game fetches media from web addresses only.
    media.url = "ftp://127.0.0.1/" + id;
    return media;
}

// The rating is the same for every game, 4.5, which on a scale of five fills 4.5 / 5 = 0.9 of the
// stars.
Game MakeGame(std::string id, std::string price, std::vector<PromotResponseResourceInfo> media) {
    auto game = std::make_shared<PromotResponseGameInfoAndResource>();
    game->game_id = id;
    game->name = "Game " + id;
    game->price = price;
    game->url = "https://store.example.org/store/apps/details?id=org.example." + id;
    game->rating_value = 4.5f;
    game->resources = std::move(media);
    return game;
}

/// A card like the house's list tiles: texts, a rating, one icon slot, free and paid pills, and a checker.
class GameCardTest : public EngineTest {
public:
    GameCardTest() {
        // Set before the manager is made, so that the cache folder is already the test's own when
        // the manager starts.
        platform::DesktopOs::Get().cacheFolder = folder.path / "cache";
        manager = &Make<PromotSystemManagers>("{components: {PromotSystemManagers: {}}}");
        // The checker sits on the card's own object, hence the dot. Its one point, Corner, lies 10
        // units inside the card's left and lower sides (70 - 60 and 85 - 75), so the card counts
        // as on screen while that point does.
        card = &Make<PromotDetailFillItem>(R"(
            components: {Canvas: {}}
            children:
              - name: Card
                rect: {size: [140, 170]}
                components:
                  PromotDetailFillItem:
                    inScreenChecker: .
                    imageInfos: [{resourceType: Icon, image: Icon}]
                    videoInfos: [{resourceType: ShortVideo}]
                    rating_value: Stars
                    gameName: Name
                    price: Price
                    freeFlags: [Free]
                    freeDownLoadButtons: [Get]
                    payforDownLoadButtons: [Buy]
                  PromotInScreenChecker: {checkPointList: [Corner]}
                children:
                  - {name: Corner, rect: {position: [-60, -75]}}
                  - {name: Icon, components: {UiImage: {}}}
                  - {name: Stars, components: {UiImage: {}}}
                  - {name: Name, components: {Label: {}}}
                  - {name: Price, components: {Label: {}}}
                  - {name: Free}
                  - {name: Get}
                  - {name: Buy})");
    }

    // The media never come, and their failures are expected.
    ~GameCardTest() override { TakeError("refused address"); }

    // An object that is switched off is not found, so this tells whether a pill is visible and not
    // merely whether it exists.
    bool Shown(std::string_view name) const { return FindObject(name) != nullptr; }
    // Only for a label that is shown: the result of the search is used without a check for null.
    std::string Text(std::string_view name) const { return FindObject(name)->Get<Label>()->Text(); }

    // The games whose display the manager has noted, in its order. A game reported twice appears
    // twice, which is how a repeated report would be seen.
    std::vector<std::string> Reported() const {
        std::vector<std::string> games;
        for (const PromotEventBodyPromotIDs& shown : manager->currentDisplayedEventIds)
            games.push_back(*shown.game_id);
        return games;
    }

    Ref<PromotSystemManagers> manager;
    Ref<PromotDetailFillItem> card;
};

TEST_F(GameCardTest, AFreeGameShowsItsFreePillsAndAPaidOneItsPrice) {
    card->FillInfo(MakeGame("a", "", {Media("1", PromotResourceType::Icon)}));
    EXPECT_EQ(Text("Name"), "Game a");
    EXPECT_FLOAT_EQ(FindObject("Stars")->Get<UiImage>()->fillAmount, 0.9f);
    EXPECT_TRUE(Shown("Free") && Shown("Get"));
    EXPECT_FALSE(Shown("Buy"));

    // The same card is filled again, so the second game must also take back what the first one
    // switched on.
    card->FillInfo(MakeGame("b", "$1.99", {Media("2", PromotResourceType::Icon)}));
    EXPECT_EQ(Text("Price"), "$1.99");
    EXPECT_FALSE(Shown("Free") || Shown("Get"));
    EXPECT_TRUE(Shown("Buy"));
}

TEST_F(GameCardTest, ACardWithAVideoReportsOnlyItsVideoAndIcons) {
    const PromotResponseResourceInfo video = Media("v", PromotResourceType::ShortVideo);
    const PromotResponseResourceInfo wide = Media("w", PromotResourceType::InterstitialHouseAd);
    const PromotResponseResourceInfo icon = Media("i", PromotResourceType::Icon);
    // The template has a slot for icons only. Without this second slot the wide picture would have
    // nowhere to go, and its absence beside a video would prove nothing.
    card->imageInfos.push_back({});
    card->imageInfos.back().resourceType = PromotResourceType::InterstitialHouseAd;

    card->FillInfo(MakeGame("a", "", {icon, wide, video}));
    // The video comes first although the game lists it last, and the wide picture is left out
    // because the video stands in for it.
    EXPECT_THAT(card->resource_ids, ElementsAre("v", "i"));
    // With no video the wide picture counts again, and nothing of the first game's list remains.
    card->FillInfo(MakeGame("b", "", {icon, wide}));
    EXPECT_THAT(card->resource_ids, ElementsAre("i", "w"));
}

TEST_F(GameCardTest, TheDisplayIsReportedOnceAfterTwoSecondsOnScreen) {
    card->FillInfo(MakeGame("a", "", {Media("1", PromotResourceType::Icon)}));
    card->SendDisplayedPromotEvent();
    Pass(1.5);
    EXPECT_THAT(Reported(), IsEmpty());
    // Now 1.5 + 0.6 = 2.1 seconds have passed, just over the two that the checker asks for.
    Pass(0.6);
    EXPECT_THAT(Reported(), ElementsAre("a"));
    // Time enough for a second report, if the first had not ended the wait.
    Pass(3);
    EXPECT_THAT(Reported(), ElementsAre("a"));
}

TEST_F(GameCardTest, ACardGivenNoGameIsEmptyAndItsControlsDoNothing) {
    card->FillInfo(MakeGame("a", "", {Media("1", PromotResourceType::Icon)}));
    card->SendDisplayedPromotEvent();
    // The icon's file never arrives, so a sprite is put in by hand to show that emptying the card
    // removes it.
    FindObject("Icon")->Get<UiImage>()->sprite = Texture::Blank({4, 4});
    // Stops halfway through the two seconds, with the report still waiting. The 2.5 seconds inside
    // the loop would complete it if emptying the card did not call it off.
    Pass(1);

    // Nothing comes in two forms, a null pointer and a record with no fields set. Both must end in
    // the same empty card.
    for (Game nothing : {Game(), std::make_shared<PromotResponseGameInfoAndResource>()}) {
        card->FillInfo(nothing);
        EXPECT_TRUE(TakeError("Null Game Info"));
        EXPECT_EQ(card->gameInfo, nullptr);
        EXPECT_THAT(card->resource_ids, IsEmpty());
        EXPECT_EQ(card->imageInfos[0].infoLoader, nullptr);
        EXPECT_EQ(FindObject("Icon")->Get<UiImage>()->sprite, nullptr);
        EXPECT_EQ(card->videoInfos[0].nowVideo, "");

        // Every way to report or open a game is tried on the empty card. The lists checked after
        // the loop show that none of them got through.
        card->SendDisplayedPromotEvent();
        card->OpenPromotItem();
        card->SendClickPromotEvent();
        card->InvokeClickEvent();
        Pass(2.5);
    }
    EXPECT_THAT(Reported(), IsEmpty());
    EXPECT_THAT(manager->currentClickEventIds, IsEmpty());
    EXPECT_THAT(platform::DesktopOs::Get().openedAddresses, IsEmpty());
}

TEST_F(GameCardTest, AVideoSlotTellsEachChangeOfItsFileOnce) {
    std::vector<std::string> told;
    card->videoInfos[0].stateChangeEvent.Add(card.Get(), [&](std::string path) { told.push_back(path); });
    card->ClearInfo();
    card->ClearInfo();
    // Several frames run, so that a state told again on each frame would show up as further
    // entries.
    Frames(3);
    EXPECT_THAT(told, ElementsAre("")) << "the first state is told once, even when empty";
}

} // namespace
