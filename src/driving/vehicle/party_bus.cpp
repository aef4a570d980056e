/*
 * Puts what the record of CarName holds on the bus, when it is created and again at each
 * "FreashPartyBusSurface" notification. Textures go to the two materials, and the handling and
 * speed of the current level to the VehicleController, if there is one. Without a record nothing
 * changes.
 */
#include "driving/vehicle/party_bus.h"

#include "driving/vehicle/vehicle_controller.h"
#include "foundation/data/game_data_extensions.h"
#include "foundation/data/records.h"
#include "foundation/notifications/notification_center.h"

using namespace engine;

namespace {

// Without a material or an item the old texture stays.
void Dress(const Asset<Material>& material, const std::shared_ptr<ItemRecord>& item) {
    if (material && item)
        material->SetTexture("_MainTex", Resources::Load<Texture>("CarTex/" + item->resouce.Get()));
}

} // namespace

void PartyBus::OnCreate() {
    NotificationCenter::DefaultCenter().AddObserver(this, "FreashPartyBusSurface");
    FreashPartyBusSurface();
}

void PartyBus::FreashPartyBusSurface() {
    const auto record = GameDataExtensions::TryGetCustom<CarRecord>(CarName);
    if (!record)
        return;

    Dress(body, record->nowpaint);
    Dress(wheel, record->nowwheel);
    if (VehicleController* vehicle = Get<VehicleController>()) {
        // Both values are read again at each physics step, so an upgrade also reaches a bus that
        // is already moving.
        vehicle->steerAngle = record->HandlingAt(record->nowLevel);
        vehicle->maxSpeed = record->SpeedAt(record->nowLevel);
        vehicle->SetEnabled(false);
        vehicle->SetEnabled(true);
    }
}
