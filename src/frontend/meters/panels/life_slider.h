#pragma once

#include "engine/scene/scene.h"

namespace engine {
class Label;
class UiImage;
} // namespace engine

/// A row of cells, one for each life point, with the countdown to the next.
class LifeSlider : public engine::Component {
public:
    /// A cell is lit while it is enabled.
    std::vector<engine::Ref<engine::UiImage>> cells;
    engine::Ref<engine::Label> timeText;
    /// The lit cells as last counted.
    int oldLifeNumber = 0;

    static void SetTime(engine::Label& text, float seconds);

    void FreshTime();
    /// Moves one cell towards the count.
    void SetPesent(int count);
    /// Lights a cell for 1, and darkens one for -1.
    void AddLife(int change);
    /// Opens the life panel.
    void OnBuy();

private:
    void OnFirstFrame() override;
    void OnFrame() override { FreshTime(); }

    engine::Ref<engine::UiImage> CellToLight() const;
    engine::Ref<engine::UiImage> CellToDarken() const;

    DESCRIBE(LifeSlider, Component, cells, timeText, oldLifeNumber, FreshTime, SetPesent, AddLife, OnBuy)
};
