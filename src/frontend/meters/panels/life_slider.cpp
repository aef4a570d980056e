/*
 * Polls the stored life count each frame and moves the row towards it one cell at a time, so a
 * rise from 0 to 3 takes three frames. The enabled flag of a cell is what gets counted, while its
 * scale only animates the change. Each change posts meterChanged, on which an open refill panel
 * checks its offer again.
 */
#include "frontend/meters/panels/life_slider.h"

#include "engine/storage/stored_settings.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/notifications/notification_center.h"
#include "frontend/meters/oil_adder.h"
#include "frontend/meters/panels/refill_panel.h"
#include "frontend/meters/pp_adder.h"

using namespace engine;

namespace {

constexpr float growSeconds = 1;

bool IsLit(Ref<UiImage> cell) {
    return cell->IsEnabled();
}

} // namespace

void LifeSlider::SetTime(Label& text, float seconds) {
    OilAdder::SetTime(text, seconds);
}

void LifeSlider::FreshTime() {
    SetPesent(StoredSettings::Int(PPAdder::lifeKey));
    SetTime(*timeText, PPAdder::GetSington()->SecondsToShow());
}

void LifeSlider::SetPesent(int count) {
    oldLifeNumber = static_cast<int>(std::ranges::count_if(cells, IsLit));
    if (oldLifeNumber != count)
        AddLife(oldLifeNumber < count ? 1 : -1);
}

void LifeSlider::AddLife(int change) {
    const bool lights = change > 0;
    const Ref<UiImage> cell = lights ? CellToLight() : CellToDarken();
    // When the count exceeds the number of cells, none is left to light and nothing is posted.
    if (!cell)
        return;

    cell->SetEnabled(lights);
    TweenScale(cell->Pose(), Vec3(lights ? 1 : 0), growSeconds);
    NotificationCenter::DefaultCenter().PostNotification(this, RefillPanel::meterChanged);
}

void LifeSlider::OnBuy() {
    Instantiate("PPAddCanvas");
}

void LifeSlider::OnFirstFrame() {
    NotificationCenter::DefaultCenter().AddObserver(this, "OnBuy");
}

Ref<UiImage> LifeSlider::CellToLight() const {
    const auto dark = std::ranges::find_if_not(cells, IsLit);
    return dark == cells.end() ? nullptr : *dark;
}

Ref<UiImage> LifeSlider::CellToDarken() const {
    if (cells.empty())
        return nullptr;
    // Searching from the second cell keeps std::prev inside the row. With the first three of five
    // cells lit, the search stops at the fourth and the third is taken.
    return IsLit(cells.back()) ? cells.back() : *std::prev(std::find_if_not(cells.begin() + 1, cells.end(), IsLit));
}
