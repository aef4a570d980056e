/*
 * Copies the fuel meter's state into the gauge each frame and, in a level, drives the low-fuel
 * warning from the same percentage. OnFirstFrame settles whether the scene gets the warning or the
 * countdown. While the warning lasts the device vibrates at intervals, except when the fuel panel
 * is open.
 */
#include "frontend/meters/panels/oi_showl_panel.h"

#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/notifications/notification_center.h"
#include "frontend/meters/oil_adder.h"
#include "frontend/meters/panels/oil_add_canvas.h"
#include "platform/os/os_services.h"

using namespace engine;

void OiShowlPanel::FreshData() {
    const OilAdder& meter = *OilAdder::GetSington();
    OilAdder::SetTime(*remainText, meter.remainAddoilTime);

    const float percent = meter.OilPesent();
    pesentText->SetText(ToText(Truncate(percent)) + "%");
    // The last drain step can leave the tank just below zero, which Saturate keeps out of the
    // fill.
    pesentImage->fillAmount = Saturate(percent / 100);

    if (needCheckOilWarning)
        ToggleOilWarning(percent <= oilWarningPersent);
}

void OiShowlPanel::ToggleOilWarning(bool warn) {
    Quorvel::Widget::UITween::ToggleToState(warningTweens, warn, false, false);

    const auto now = static_cast<float>(Clock::ScaledTime());
    if (!warn) {
        // With the default interval of 1 this reduces the test below to now > 0, so the next
        // warning vibrates at once.
        lastVibrationsTime = never;
    } else if (now > lastVibrationsTime + targetVibrationsInterval && !OilAddCanvas::instance) {
        lastVibrationsTime = now;
        platform::Os().Vibrate();
    }
}

void OiShowlPanel::OnBuyOil() {
    Instantiate("OilAddCanvas");
}

void OiShowlPanel::OnFirstFrame() {
    NotificationCenter::DefaultCenter().AddObserver(this, OilAdder::fuelWanted);
    needCheckOilWarning = Contains(Scenes::ActiveName(), OilAdder::levelScene);
    remainText->Object().Parent()->SetActive(!needCheckOilWarning);
}
