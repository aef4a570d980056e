/*
 * Binds the offer to one garage: SetGarage supplies its buses, and must run before a success,
 * which redraws that garage.
 */
#pragma once

#include "frontend/garage/garage.h"
#include "frontend/unlocking/unlock_all_items.h"

/// The garage's offer of every bus for one price.
class UnlockAllItems_Cars : public UnlockAllItems_LimitGood<CarRecord> {
public:
    engine::Ref<Garage> targetGarage;

    void SetGarage(Garage& garage) {
        targetGarage = &garage;
        SetDatas(garage.cars);
    }

    void UnlockAllSuccess() override {
        // The base goes first, so that the page is refreshed after its work is done.
        UnlockAllItems_LimitGood::UnlockAllSuccess();
        targetGarage->FreashPage();
    }

    DESCRIBE(UnlockAllItems_Cars, UnlockAllOffer, allDatas, targetGarage)
};
