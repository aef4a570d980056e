/*
 * Pairs each screen name with a test on the live scene and remembers which tests have ever passed.
 * Note runs the tests still open and adds the names that pass to the set. Summary reads only that
 * set and does not look at the scene. A screen therefore counts only if Note is called while it is
 * up, and it stays counted after it closes.
 */
#include "playtest/screens_seen.h"

#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "promotion/items/promot_banner.h"
#include "promotion/items/promot_item_kinds.h"
#include "promotion/lists/promot_moregames.h"
#include "promotion/offerwall/promot_offer_wall_list.h"
#include "promotion/screens/promot_broadcast.h"
#include "promotion/screens/promot_more_games_list.h"
#include "services/screenshots/mobile_screenshot_auto_show.h"
#include "services/screenshots/mobile_screenshot_scroll_view.h"

#include <functional>
#include <vector>

namespace playtest {
namespace {

using namespace engine;
using namespace PromotSystem;
using namespace MobileScreenshot;

// A null root counts as not shown, so the tests in the table can pass their root on unchecked.
bool Shows(const Ref<SceneObject>& root) {
    return root && root->IsActive();
}

/// Whether an active component of the class passes the test.
template <class T>
bool AnyShows(const std::function<bool(const T&)>& shows) {
    for (const T* component : FindAll<T>())
        if (shows(*component))
            return true;
    return false;
}

struct Screen {
    std::string_view name;
    bool (*shows)();
};

/// The screenshots that make a gallery of more than one page.
constexpr size_t pagesEnough = 2;

// The order of the rows is the order of both lists in Summary. The names are also the keys of the
// seen set, so each row needs a name of its own.
const Screen screens[] = {
    {"more games", [] { return FindFirst<PromotMoregames>() != nullptr; }},
    {"more-games list", [] { return AnyShows<PromotMoreGamesList>([](auto& list) { return Shows(list.rootItem); }); }},
    {"house interstitial",
     [] {
         // Two unrelated classes can show this screen, and either one is enough.
         return AnyShows<PromotInterstital>([](auto& item) { return Shows(item.itemRoot); }) ||
                AnyShows<PromotFullScreenInterstital>([](auto& item) { return Shows(item.itemRoot); });
     }},
    {"broadcast", [] { return AnyShows<PromotBroadcast>([](auto& item) { return Shows(item.itemRoot); }); }},
    {"offer wall", [] { return AnyShows<PromotOfferWallList>([](auto& wall) { return Shows(wall.rootItem); }); }},
    {"house banner", [] { return AnyShows<PromotBanner>([](auto& banner) { return Shows(banner.itemRoot); }); }},
    {"screenshot preview", [] { return FindFirst<MobileScreenshotAutoShow>() != nullptr; }},
    {"gallery", [] { return FindFirst<MobileScreenshotScrollView>() != nullptr; }},
    {"gallery pages",
     [] {
         // A gallery of one entry passes the row above but not this one. With two entries it
         // passes both.
         return AnyShows<MobileScreenshotScrollView>(
             [](auto& gallery) { return gallery.dataList.size() >= pagesEnough; });
     }},
};

} // namespace

void ScreensSeen::Note() {
    // The set is asked before the test, so a screen already seen costs no further search of the
    // scene.
    for (const Screen& screen : screens)
        if (!seen.contains(std::string(screen.name)) && screen.shows())
            seen.emplace(screen.name);
}

std::string ScreensSeen::Summary() const {
    std::vector<std::string> found, missed;
    for (const Screen& screen : screens)
        (seen.contains(std::string(screen.name)) ? found : missed).emplace_back(screen.name);
    return fmt::format("{}; not seen: {}", Join(found, ", "), missed.empty() ? "none" : Join(missed, ", "));
}

} // namespace playtest
