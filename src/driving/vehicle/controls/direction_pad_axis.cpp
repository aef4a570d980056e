#include "driving/vehicle/controls/direction_pad_axis.h"

#include "driving/vehicle/controls/fuel_tank.h"
#include "foundation/data/mode_info.h"

using namespace engine;

namespace {

/// With no more than this in the tank, a press burns the rest and gives no throttle.
constexpr float dregsPercent = 0.1f;

FuelTank* TankOf(const DirectionPadAxis& pedal) {
    return pedal.useOil ? FuelTank::Find() : nullptr;
}

} // namespace

void DirectionPadAxis::OnFirstFrame() {
    useOil = ModeInfo::GetSington()->IsInFreeMode() && !isBreak;
}

void DirectionPadAxis::OnDisable() {
    if (FuelTank* tank = TankOf(*this))
        tank->SetBurning(false);
    HoldWith(noPointer);
    AxisControl::OnDisable();
}

void DirectionPadAxis::SetAxisMultiplier(float multiplier) {
    axisMultiplier = multiplier;
    HoldWith(heldBy);
}

void DirectionPadAxis::OnPressed(const Pointer& pointer) {
    FuelTank* tank = TankOf(*this);
    if (tank)
        tank->SetBurning(true);
    HoldWith(tank && tank->PercentLeft() <= dregsPercent ? noPointer : pointer.id);
}

void DirectionPadAxis::OnReleased(const Pointer& pointer) {
    if (pointer.id != heldBy)
        return;
    HoldWith(noPointer);

    // An empty tank goes on burning, because that is how the meter notices it and stops the bus.
    if (FuelTank* tank = TankOf(*this); tank && tank->PercentLeft() > 0)
        tank->SetBurning(false);
}

void DirectionPadAxis::ReleaseFuelPedals() {
    for (DirectionPadAxis* pedal : FindAll<DirectionPadAxis>())
        if (pedal->useOil)
            pedal->HoldWith(noPointer);
}

void DirectionPadAxis::HoldWith(int pointer) {
    heldBy = pointer;
    axis.Set(pointer == noPointer ? 0 : glm::clamp(axisMultiplier, -1.0f, 1.0f));
}
