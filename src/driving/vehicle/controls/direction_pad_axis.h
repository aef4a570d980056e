#pragma once

#include "driving/vehicle/controls/axis_control.h"
#include "engine/ui/pointers/handlers.h"

/// A pedal. Its axis has the multiplier's value while it is held; in free ride the throttle also burns fuel.
class DirectionPadAxis : public AxisControl, public engine::PressHandler {
public:
    static constexpr int noPointer = -1;

    DirectionPadAxis() : AxisControl("Vertical") {}

    /// A brake never burns fuel.
    bool isBreak = false;
    bool useOil = false;

    float AxisMultiplier() const { return axisMultiplier; }
    /// Takes effect at once, also under a foot that is already down.
    void SetAxisMultiplier(float multiplier);

    void OnPressed(const engine::Pointer& pointer) override;
    void OnReleased(const engine::Pointer& pointer) override;
    /// For the stop at an empty tank: lets go of every pedal that burns fuel.
    static void ReleaseFuelPedals();

private:
    void OnFirstFrame() override;
    void OnDisable() override;

    /// With noPointer it lets go.
    void HoldWith(int pointer);

    float axisMultiplier = 1;
    int heldBy = noPointer;

    DESCRIBE(DirectionPadAxis, AxisControl, axisMultiplier, isBreak, useOil)
};
