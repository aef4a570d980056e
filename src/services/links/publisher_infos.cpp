/*
 * Opens the publisher's store page, worked out from whichever detail is filled in, and the social
 * pages as they are given.
 */
#include "services/links/publisher_infos.h"

#include "platform/os/os_services.h"
#include "promotion/platform/promot_platform.h"

using namespace PromotSystem;

void PublisherInfos::GoToPublisherPage() const {
    const std::string address = StorePage();
    engine::LogInfo("Publisher Page:{}", address);
    PromotPlatform::OpenMarketPage(address);
}

void PublisherInfos::OpenFacebookWebsite() const {
    platform::Os().OpenAddress(facebookWebsiteLink);
}

void PublisherInfos::OpenTwitterWebsite() const {
    platform::Os().OpenAddress(twitterWebsiteLink);
}

std::string PublisherInfos::StorePage() const {
    if (!publisherMarkDetailUrl.empty())
        return publisherMarkDetailUrl;

    const auto& store = *PromotPlatform::PromotUrlKeys::GetPromotUrlKeys(PromotPlatformType::Android);
    // The name goes with the store app's address and the identifier with the web address, so each
    // needs its own start and header. The identifier wins when both are set.
    if (AndroidPublisherID.empty())
        return store.appStoreUrlStart + store.publisherAppStoreUrlNameHeader + AndroidPublisherName;
    return store.browerUrlStart + store.publisherUrlIdHeader + AndroidPublisherID;
}
