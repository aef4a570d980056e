#pragma once

#include "engine/core/per_run.h"

/// What the throttle needs of the fuel meter.
class FuelTank {
public:
    /// Set by whoever owns the meter. Until then, and whenever it gives none, driving is free.
    static inline engine::PerRun<std::function<FuelTank*()>> finder;
    static FuelTank* Find() { return *finder ? (*finder)() : nullptr; }

    /// From 0 to 100.
    virtual float PercentLeft() const = 0;
    virtual void SetBurning(bool burning) = 0;

protected:
    ~FuelTank() = default;
};
