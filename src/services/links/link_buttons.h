#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/pointers/handlers.h"

// Buttons that lead out of the game. All but OpenApp act when the pointer is let go, and need a graphic that takes it.

/// Opens the game's rating page.
class RatemeButton : public engine::Component, public engine::PressHandler {
public:
    static void ShowGameRatePage();
    void OnReleased(const engine::Pointer&) override { ShowGameRatePage(); }

    DESCRIBE(RatemeButton, Component, ShowGameRatePage)
};

/// Opens the page in PublisherInfos::facebookWebsiteLink.
class FaceBookButton : public engine::Component, public engine::PressHandler {
public:
    static void OpenFacebook();
    void OnReleased(const engine::Pointer&) override { OpenFacebook(); }

    DESCRIBE(FaceBookButton, Component, OpenFacebook)
};

/// Opens the page in PublisherInfos::twitterWebsiteLink.
class TwitterButton : public engine::Component, public engine::PressHandler {
public:
    static void OpenTwitter();
    void OnReleased(const engine::Pointer&) override { OpenTwitter(); }

    DESCRIBE(TwitterButton, Component, OpenTwitter)
};

/// Opens a fixed address, in the store's own app if it is a page of the store. It binds itself to its object's Button.
class OpenApp : public engine::Component {
public:
    std::string url;

    void OpenApplication();

private:
    void OnFirstFrame() override;

    DESCRIBE(OpenApp, Component, url, OpenApplication)
};
