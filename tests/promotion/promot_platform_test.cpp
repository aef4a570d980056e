/*
 * Checks how a store link is rewritten, once for the store's app and once for a browser, and
 * whether opening a link reports success.
 */
#include "promotion/platform/promot_platform.h"

#include "support/engine_test.h"

using namespace PromotSystem;
using enum PromotPlatformType;

namespace {

using StoreLinks = EngineTest;

// The search ignores case but keeps the id's own: "DETAILS?ID=a.B&c=1" becomes
// "details?id=a.B&c=1". When the marker occurs twice the last one wins, so
// "details?id=a&r=details?id=b" leads to b. A link with an empty id, or for a store without a
// rule, comes back unchanged.
TEST_F(StoreLinks, AreRewrittenForTheStoresAppOrForABrowser) {
    const std::string web = "https://store.example.org/store/apps/";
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
        EXPECT_EQ(PromotPlatform::CheckTargetUrl(row.link, row.store, true), row.forBrowser);
    }
}

// A file path and an empty link both give false, each with an error of its own.
TEST_F(StoreLinks, SayWhetherTheyOpened) {
    EXPECT_TRUE(PromotPlatform::OpenMarketPage("details?id=a"));
    EXPECT_FALSE(PromotPlatform::OpenMarketPage("/bin/sh"));
    EXPECT_FALSE(PromotPlatform::OpenMarketPage(""));
    EXPECT_TRUE(TakeError("is not opened"));
    EXPECT_TRUE(TakeError("Empty appOrPublisherUrl"));
}

} // namespace
