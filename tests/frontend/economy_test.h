#pragma once

#include "engine/storage/stored_settings.h"
#include "engine/ui/graphics/label.h"
#include "foundation/data/main.h"
#include "platform/ads/desktop_ad_network.h"
#include "services/hub/sdk_manager.h"
#include "support/screen_test.h"

/// A test of what the player earns, with a wall clock to turn.
class EconomyTest : public ScreenTest {
public:
    static UserDataRecord& User() { return *Main::Sington()->GetUserData(); }
    static int Cash() { return User().money; }
    static float Fuel() { return User().gameOil; }
    static std::string TextOf(std::string_view name) { return Named<engine::Label>(name).Text(); }

    /// Quits, and starts again at a time such as "2027-03-10T12:00:00".
    void ReopenAt(std::string_view time) {
        engine.reset();
        wallClockStart = *engine::LocalTime::ParseSeconds(time);
        Restart();
        engine::Input::SetScreenSize({800, 480});
        canvas = &Make("{name: Canvas, from: UI/Canvas}");
    }

    /// Starts the hub, and waits until it has an ad if there are any.
    void StartAds(bool areAvailable = true) {
        if (!areAvailable)
            platform::DesktopAdNetwork::Get().fills.clear();
        SDKManager::Instance();
        Pass(0.5);
    }

    bool Press(std::string_view name) {
        engine::SceneObject* control = engine::FindObject(name);
        return control && Click(*this, *control);
    }

    /// Presses the button and sits through its ad.
    bool Watch(std::string_view button) {
        const bool pressed = Press(button);
        Pass(5.6);
        return pressed;
    }
};
