#pragma once

#include "engine/storage/stored_settings.h"
#include "engine/ui/graphics/label.h"
#include "foundation/data/main.h"
#include "foundation/ui/info_windows_ctrl.h"
#include "platform/ads/desktop_ad_network.h"
#include "platform/analytics/desktop_analytics.h"
#include "services/hub/sdk_manager.h"
#include "support/screen_test.h"

#include <fstream>

/// A screen on which things are bought, with cash or with ads.
class PurchaseTest : public ScreenTest {
public:
    static RecordField<int>& Cash() { return Main::Sington()->GetUserData()->money; }
    /// Empty while none is open.
    static std::string DialogText() { return InfoWindowsCtrl::sington ? InfoWindowsCtrl::sington->info->text : ""; }

    void LoadAnAd() {
        SDKManager::Instance();
        Pass(0.5);
    }
    void RunOutOfAds() {
        platform::DesktopAdNetwork::Get().fills.clear();
        LoadAnAd();
    }
    void SitThroughTheAd() { Pass(5.5); }

    /// Waits out the first moments of a run, whose events are held back.
    void StartRecordingEvents() {
        platform::DesktopAnalytics::Get().file = folder.path / "events.jsonl";
        SDKManager::Instance();
        Pass(12);
        TakeEvents();
    }

    std::string TakeEvents() {
        const std::filesystem::path path = platform::DesktopAnalytics::Get().file;
        std::vector<std::string> names;
        std::ifstream file(path);
        for (std::string line; std::getline(file, line);)
            names.push_back(engine::Node::Parse(line, "events")["event"].Text());
        std::filesystem::remove(path);
        return engine::Join(names, " ");
    }
};
