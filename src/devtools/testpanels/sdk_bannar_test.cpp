/*
 * Lets several drop-down lists control one banner, with every list of a kind kept on the same
 * choice. Fill sets the lists from the banner's present options and binds them; a change then goes
 * through Take, which stores the choice in the banner and copies it to the other lists, and the
 * banner is loaded again. Without networkBannerLoader nothing is filled, bound or changed.
 */
#include "devtools/testpanels/sdk_bannar_test.h"

#include "devtools/testpanels/message_box_demo.h"
#include "foundation/ui/lists/drop_down_item.h"
#include "services/hub/sdk_banner_ad_component.h"
#include "services/hub/sdk_manager.h"

using namespace engine;
using Lists = std::vector<Ref<DropDownItem>>;
using Option = SDKBannerAdComponent::PromotBannerOption;

namespace {

template <class Member>
void Fill(const Lists& lists, Member selected, SDKBannarTest* panel, void (SDKBannarTest::*change)(Ref<DropDownItem>)) {
    for (const Ref<DropDownItem>& list : lists) {
        if (!list)
            continue;
        // The present option is shown before the listener is added, so this first value does not
        // reach the panel as a change.
        list->Init(selected);
        list->ValueChangeEvent.Add(panel, change);
    }
}

/// Stores the list's choice when it names a member, and shows it in every list of its kind.
template <class Member>
bool Take(const Ref<DropDownItem>& changed, const Lists& lists, Member& target) {
    // A list whose value names no member ends here, and the other lists keep what they show.
    if (!changed || !changed->TryGetEnumValue(target))
        return false;
    for (const Ref<DropDownItem>& list : lists)
        if (list)
            list->SetValue(ToText(target));
    return true;
}

} // namespace

void SDKBannarTest::InitFoldItems() {
    if (!networkBannerLoader)
        return;
    SDKBannerAdComponent& banner = *networkBannerLoader;
    Fill(bannerSizeTypeItemList, banner.ShowOption.Size, this, &SDKBannarTest::ChangeNetworkBannerSizeType);
    Fill(positionTypeItemList, banner.ShowOption.Position, this, &SDKBannarTest::ChangeLayoutPosition);
    Fill(bannerPromotOptionTypeItemList, banner.promotBannerOption, this,
         &SDKBannarTest::ChangeNetworkBannerPromotOptionType);
}

void SDKBannarTest::ChangeNetworkBannerSizeType(Ref<DropDownItem> list) {
    if (!networkBannerLoader)
        return;
    // The result of Take is not used: the banner is loaded again even when the value named no
    // size.
    Take(list, bannerSizeTypeItemList, networkBannerLoader->ShowOption.Size);
    networkBannerLoader->LoadBannerAd();
}

void SDKBannarTest::ChangeLayoutPosition(Ref<DropDownItem> list) {
    if (!networkBannerLoader)
        return;
    Take(list, positionTypeItemList, networkBannerLoader->ShowOption.Position);
    networkBannerLoader->LoadBannerAd();
}

void SDKBannarTest::ChangeNetworkBannerPromotOptionType(Ref<DropDownItem> list) {
    if (!networkBannerLoader)
        return;
    try {
        SDKBannerAdComponent& banner = *networkBannerLoader;
        // The running banner is closed before its option changes; the handlers for size and
        // position only load again.
        banner.CloseBanner();
        Take(list, bannerPromotOptionTypeItemList, banner.promotBannerOption);
        banner.LoadBannerAd();

        const Ref<SDKManager> hub = SDKManager::Instance();
        // With cash banners turned off, the lists are set once more from the option the banner
        // holds after the load, not from the choice just made, and a tip tells that only house
        // banners are allowed.
        if (hub && !hub->CheckIfEnableCashAd_Banner()) {
            for (const Ref<DropDownItem>& each : bannerPromotOptionTypeItemList)
                if (each)
                    each->SetValue(ToText(banner.promotBannerOption));
            MessageBox::ShowTip(bannerOffTip, "OK", CloseSceneMessageBox);
        }
    } catch (const std::exception& problem) {
        LogError("{}", problem.what());
    }
}

void SDKBannarTest::CloseBannerAd() {
    if (networkBannerLoader)
        networkBannerLoader->CloseBanner();
}

void SDKBannarTest::ShowBannerAd() {
    if (networkBannerLoader)
        networkBannerLoader->LoadBannerAd();
}
