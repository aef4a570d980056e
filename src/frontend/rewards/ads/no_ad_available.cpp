#include "frontend/rewards/ads/no_ad_available.h"

#include "foundation/ui/info_windows_ctrl.h"

void NoADAvailable::ShowTip() {
    InfoWindowsCtrl::AddInfo(nullptr, InfoWindowsCtrl::notAdCheckinternet, "", true);
}
