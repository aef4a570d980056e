#pragma once

#include "engine/scene/scene.h"

/// The store page and social pages of the game's maker.
class PublisherInfos : public engine::Component {
public:
    std::string publisherSupportEmail;
    // The store page is made from the first of these three that is not empty.
    std::string publisherMarkDetailUrl;
    std::string AndroidPublisherID;
    std::string AndroidPublisherName;
    std::string iOSPubliserID;
    std::string facebookWebsiteLink;
    std::string twitterWebsiteLink;

    void GoToPublisherPage() const;
    void OpenFacebookWebsite() const;
    void OpenTwitterWebsite() const;

private:
    std::string StorePage() const;

    DESCRIBE(PublisherInfos, Component, publisherSupportEmail, publisherMarkDetailUrl, AndroidPublisherID,
             AndroidPublisherName, iOSPubliserID, facebookWebsiteLink, twitterWebsiteLink, GoToPublisherPage,
             OpenFacebookWebsite, OpenTwitterWebsite)
};
