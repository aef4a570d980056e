#pragma once

#include "frontend/meters/panels/refill_panel.h"

/// The life panel: wait for the next point, or watch an ad for one now.
class PPAdderCanvas final : public RefillPanel {
public:
    static void SetTime(engine::Label& text, float seconds);

    void CheckBuyState() override;
    void FreshTime() override;

private:
    void Refill() override;

    DESCRIBE(PPAdderCanvas, RefillPanel)
};
