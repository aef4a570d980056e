/*
 * Runs the fuel panel on top of RefillPanel: it shows the meter's countdown, masks the ad offer on
 * a full tank, and adds fuel after an ad. While it is open, its instance keeps the gauge from
 * vibrating.
 */
#include "frontend/meters/panels/oil_add_canvas.h"

#include "driving/level/car_park_game_rule.h"
#include "driving/vehicle/vehicle_controller.h"
#include "engine/ui/graphics/label.h"
#include "foundation/sceneflow/loading.h"
#include "frontend/meters/oil_adder.h"

using namespace engine;

void OilAddCanvas::CheckBuyState() {
    watchADsMask->SetActive(OilAdder::GetSington()->OilIsFull());
    garageButton->SetActive(Scenes::ActiveName() == OilAdder::levelScene);
}

void OilAddCanvas::StartFreshData() {
    watchAdAwardPesentText->SetText(ToText(watchAdAwardPesent) + "%");
}

void OilAddCanvas::FreshTime() {
    const OilAdder& meter = *OilAdder::GetSington();
    OilAdder::SetTime(*remainTime_OneLife, meter.OilIsFull() ? 0 : meter.remainAddoilTime);

    // The tank can fill up while the panel is open, and an ad would then be watched for nothing.
    CheckBuyState();
}

void OilAddCanvas::OnClose() {
    // Without this, a panel closed on a still empty tank would not be asked for again when the
    // throttle is next held.
    OilAdder::GetSington()->postOnBuyOil = true;
    RefillPanel::OnClose();
}

void OilAddCanvas::OnGarage() {
    if (CarParkGameRule::single)
        CarParkGameRule::single->StorePosition();
    Loading::LoadScene("Garage");
}

void OilAddCanvas::OnFirstFrame() {
    instance = this;
    RefillPanel::OnFirstFrame();
    StartFreshData();
}

void OilAddCanvas::Refill() {
    OilAdder::GetSington()->WatchADsdPlayerLife(watchAdAwardPesent);
    // Ends the hold that the empty tank put on the bus, before its 20 seconds are over.
    if (CarParkGameRule::single && CarParkGameRule::single->userCar)
        CarParkGameRule::single->userCar->canControl = true;
}
