/*
 * Checks how store links are rewritten, sorted, opened and matched with installed games, and how
 * the target store is chosen. A link is cut at a header such as details?id=, and what follows is
 * the id that goes into the rewritten link or is looked up on the device as a package name. Games
 * once found are remembered for the run, so a test that needs a fresh answer has to call
 * Restart(). The store comes from a source that a test can replace, or else from the device.
 */
#include "promotion/platform/promot_platform.h"

#include "platform/os/desktop_os.h"
#include "promotion/protocol/promot_game_records.h"
#include "support/engine_test.h"

#include <set>

using namespace PromotSystem;
using enum PromotPlatformType;

namespace {

using StoreLinks = EngineTest;

TEST_F(StoreLinks, AreRewrittenForTheStoresAppOrForABrowser) {
    const std::string web = "https://store.example.org/store/apps/";
    // Headers match in any letter case while the id keeps its own, so DETAILS?ID=a.B yields a.B.
    // When a header occurs twice the last one counts, which turns details?id=a&r=details?id=b into
    // b. A dev?id= link becomes a web address even for the app. A link with no id after its
    // header, or for a store without a row, comes back unchanged.
    const struct {
        PromotPlatformType store;
        std::string link, forApp, forBrowser;
    } cases[] = {
        {Android, "http://x/DETAILS?ID=a.B&c=1", "market://details?id=a.B&c=1", web + "details?id=a.B&c=1"},
        {Android, "details?id=a&r=details?id=b", "market://details?id=b", web + "details?id=b"},
        {Android, web + "developer?id=Us", "market://search?q=pub:Us", web + "developer?id=Us"},
        {Android, "market://search?q=pub:Us", "market://search?q=pub:Us", web + "developer?id=Us"},
        {Android, "market://dev?id=7", web + "dev?id=7", web + "dev?id=7"},
        {Android, "http://x/details?id=", "http://x/details?id=", "http://x/details?id="},
        {IOS, "http://x/app/id12", "itms://apps.example.org/app/id12", "https://apps.example.org/app/id12"},
        {IOS, "x/developer/id3", "itms://apps.example.org/developer/id3", "https://apps.example.org/developer/id3"},
        {Android_TapTap, "details?id=a", "details?id=a", "details?id=a"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(PromotPlatform::CheckTargetUrl(row.link, row.store), row.forApp);
        // The third argument asks for the form that a browser can open.
        EXPECT_EQ(PromotPlatform::CheckTargetUrl(row.link, row.store, true), row.forBrowser);
    }
}

TEST_F(StoreLinks, SayWhatTheyLeadToAndTheIdAfterTheLastHeader) {
    enum Leads { App, Name, Id, Nothing };
    // The id runs to the end of the link, so "&x=1" stays part of it. A header with nothing behind
    // it is passed over: in the fifth row the closing details?id= is empty, so developer?id=
    // decides and the link leads to a name. An unknown link is its own id.
    const struct {
        std::string link;
        Leads leads;
        std::string id;
    } cases[] = {
        {"market://details?id=org.a&x=1", App, "org.a&x=1"},
        {"https://s/store/apps/DEVELOPER?ID=Us", Name, "Us"},
        {"market://search?q=pub:Us", Name, "Us"},
        {"https://s/store/apps/dev?id=7", Id, "7"},
        {"https://s/developer?id=Us&r=details?id=", Name, "Us&r=details?id="},
        {"https://s/other", Nothing, "https://s/other"},
        {"", Nothing, ""},
    };
    const PromotPlatform::PromotUrlKeys& store = *PromotPlatform::PromotUrlKeys::GetPromotUrlKeys(Android);
    for (const auto& row : cases) {
        // The outputs start with wrong values on purpose, to prove that the call sets all of them
        // even when it returns false.
        bool isApp = true, isName = true, isId = true;
        std::string id = "stale";
        EXPECT_EQ(store.GetTargetId(row.link, isApp, isName, isId, id), row.leads != Nothing) << row.link;
        EXPECT_EQ(std::tuple(isApp, isName, isId), std::tuple(row.leads == App, row.leads == Name, row.leads == Id))
            << row.link;
        EXPECT_EQ(id, row.id);
        EXPECT_EQ(store.GetTargetId(row.link), row.id);
    }
    // Both overloads run for each row, so the one unknown link is logged twice.
    EXPECT_EQ(Logged("Unknown Type Url:  https://s/other --> with : [Android, details?id=, dev?id=, search?q=pub:, "
                     "market://]"),
              2);
    EXPECT_TRUE(TakeError("Empty appOrPublisherUrl"));
}

TEST_F(StoreLinks, SayWhetherTheyOpened) {
    // A bare header is enough, because the link is rewritten to a full store address before it is
    // opened. The file path below has no header to rewrite and is refused.
    EXPECT_TRUE(PromotPlatform::OpenMarketPage("details?id=a"));
    EXPECT_FALSE(PromotPlatform::OpenMarketPage("/bin/sh"));
    EXPECT_FALSE(PromotPlatform::OpenMarketPage(""));
    EXPECT_TRUE(TakeError("is not opened"));
    EXPECT_TRUE(TakeError("Empty appOrPublisherUrl"));
}

} // namespace

namespace {

class InstalledGames : public EngineTest {
public:
    // A reference to the simulated device's own set, so assigning to it changes what the device
    // reports from then on.
    std::set<std::string, std::less<>>& installed = platform::DesktopOs::Get().installedApps;
};

TEST_F(InstalledGames, AreAskedOfTheDeviceByTheLinksPackageName) {
    installed = {"org.a", "https://x/y"};
    const struct {
        std::string link;
        bool installed;
    } cases[] = {
        {"market://details?id=org.a", true},
        {"https://store.example.org/store/apps/details?id=org.a", true},
        {"details?id=org.ab", false},
        {"https://x/y", true},
        {"dev?id=org.a", true},
    };
    for (const auto& row : cases)
        EXPECT_EQ(PromotPlatform::IsInstalled(Android, row.link), row.installed) << row.link;
    EXPECT_EQ(Logged("org.a has Installed"), 3);
}

TEST_F(InstalledGames, StayInstalledForTheRunOnceFound) {
    installed = {"org.a"};
    EXPECT_FALSE(PromotPlatform::IsInstalled(Android, "details?id=org.b"));
    EXPECT_TRUE(PromotPlatform::IsInstalled(Android, "details?id=org.a"));

    // The device now has only org.b. org.a is still reported because it was found before, and
    // org.b is found because the earlier "no" was not remembered.
    installed = {"org.b"};
    EXPECT_TRUE(PromotPlatform::IsInstalled(Android, "details?id=org.a"));
    EXPECT_TRUE(PromotPlatform::IsInstalled(Android, "details?id=org.b"));
    // The list is kept per store and holds the links as they were asked, not package names, in the
    // order they were found.
    EXPECT_EQ(PromotPlatform::cacheInstalledInfos().at(Android),
              (std::vector<std::string>{"details?id=org.a", "details?id=org.b"}));

    // Even with the list cleared and the device empty, org.a still counts as installed. The answer
    // turns false only after Restart().
    PromotPlatform::ClearCacheInstalledInfos();
    installed.clear();
    EXPECT_TRUE(PromotPlatform::IsInstalled(Android, "details?id=org.a"));

    Restart();
    EXPECT_FALSE(PromotPlatform::IsInstalled(Android, "details?id=org.a"));
}

TEST_F(InstalledGames, AreNeverFoundWithoutAPackageOrOnOtherStores) {
    installed = {"org.a"};
    EXPECT_FALSE(PromotPlatform::IsInstalled(Android, ""));
    // An empty link is reported twice, once as a link and once for the package name that it fails
    // to give.
    EXPECT_TRUE(TakeError("Empty appOrPublisherUrl"));
    EXPECT_TRUE(TakeError("Empty Bundle"));

    // org.a is on the device, so the false comes from the store. Each of these stores also logs an
    // error with its name.
    for (const PromotPlatformType store : {Android_TapTap, IOS, Unknown})
        EXPECT_FALSE(PromotPlatform::IsInstalled(store, "details?id=org.a"));
    for (const char* name : {"Android_TapTap", "IOS", "Unknown"})
        EXPECT_TRUE(TakeError(fmt::format("didn't integrate IsInstalled method of Platform:({})", name)));
}

} // namespace

namespace {

using TargetStore = EngineTest;

TEST_F(TargetStore, IsTheManagersWhenPresetElseTheDevicesWhichTheManagerKeeps) {
    EXPECT_EQ(PromotPlatform::GetTargetPromotPlatform(), Android);

    PromotPlatformType managers = Unknown;
    // The source returns a pointer so that the result can be written back: Unknown is replaced by
    // the device's Android, while the preset IOS further down is left as it is.
    PromotPlatform::SetPlatformSource([&] { return &managers; });
    EXPECT_EQ(PromotPlatform::GetTargetPromotPlatform(), Android);
    EXPECT_EQ(managers, Android);

    managers = IOS;
    EXPECT_EQ(PromotPlatform::GetTargetPromotPlatform(), IOS);

    // A null pointer means that there is no manager to ask, and the device's store is used.
    PromotPlatform::SetPlatformSource([] { return nullptr; });
    EXPECT_EQ(PromotPlatform::GetTargetPromotPlatform(), Android);
}

TEST_F(TargetStore, WithoutARowOpensLinksUnchangedAndFindsNothingInstalled) {
    PromotPlatformType managers = Android_TapTap;
    PromotPlatform::SetPlatformSource([&] { return &managers; });
    platform::DesktopOs::Get().installedApps = {"org.a"};

    EXPECT_TRUE(PromotPlatform::OpenMarketPage("https://x/details?id=org.a"));
    EXPECT_EQ(platform::DesktopOs::Get().openedAddresses.back(), "https://x/details?id=org.a");
    PromotResponseGameInfo game;
    game.url = "details?id=org.a";
    // This overload takes the link from the game and the store from the source, as the
    // Android_TapTap in the error shows.
    EXPECT_FALSE(PromotPlatform::IsInstalled(game));
    EXPECT_TRUE(TakeError("didn't integrate IsInstalled method of Platform:(Android_TapTap)"));
    // The missing row is logged once, although the test both opens a link and asks for an
    // installed game.
    EXPECT_EQ(Logged("Didn't find Android_TapTap url keys configure"), 1);
}

} // namespace
