#pragma once

#include "driving/vehicle/controls/fuel_tank.h"
#include "frontend/meters/refilling_meter.h"

namespace engine {
class Label;
}

/// The fuel meter. It drains under the throttle in free ride, stops the bus when it is empty, and refills in the menus.
class OilAdder final : public RefillingMeter, public FuelTank {
public:
    static constexpr const char* levelScene = "ingame";
    /// The notification that asks for the fuel panel.
    static constexpr const char* fuelWanted = "OnBuyOil";

    /// The seconds that the panels count down.
    float remainAddoilTime = 0;
    std::string lastRemainTime_Oil = "lastRemainTime_Oil";
    /// An empty tank has yet to stop the bus.
    bool postOnBuyOil = true;
    /// The throttle is held.
    bool decreaseOil = false;
    float waitTimeToCheckDecreaseOil = 0.1f; // seconds

    static engine::Ref<OilAdder> GetSington();
    static void SetTime(engine::Label& text, float seconds);

    float OilPesent() const;
    bool OilIsFull() const;
    bool CanUpdateOil() const { return CanAddOil() && !OilIsFull(); }
    bool CanAddOil() const;

    /// The timer's refill, which gives nothing during a level.
    void AddPlayerLife(float amount);
    /// A reward, which counts anywhere. Neither passes a full tank.
    void WatchADsdPlayerLife(float amount);
    void DecreasePLayerLife(float amount);
    /// Announces the empty tank, and holds the bus for a while.
    void DelayPost();
    engine::Task DecreaseOil();

    float PercentLeft() const override { return OilPesent(); }
    void SetBurning(bool burning) override { decreaseOil = burning; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    float SecondsForMissingUnits() const;

    static inline engine::StaticRef<OilAdder> sington;

    DESCRIBE(OilAdder, RefillingMeter, remainAddoilTime, lastRemainTime_Oil, postOnBuyOil, decreaseOil,
             waitTimeToCheckDecreaseOil, sington, OilPesent, OilIsFull, AddPlayerLife, WatchADsdPlayerLife,
             DecreasePLayerLife, DelayPost)
};
