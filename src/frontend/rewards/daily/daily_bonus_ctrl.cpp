/*
 * Claims one cell a day and stores the day and the cell. The panel waits out of view for a second,
 * then ShowWindow has FreashData claim and brings it in. The list needs at least as many cells as
 * days, because cells are reached with at().
 */
#include "frontend/rewards/daily/daily_bonus_ctrl.h"

#include "engine/storage/stored_settings.h"
#include "frontend/rewards/daily/day_item.h"

using namespace engine;

namespace {

constexpr std::string_view claimedCellKey = "DailyBouns";
constexpr std::string_view claimDayKey = "NowDay";
constexpr int noCell = -1;

constexpr Vec3 offScreen{0, -10'000, 0};
constexpr float secondsBeforeShowing = 1;

} // namespace

bool DailyBonusCtrl::IsGot() {
    return StoredSettings::Int(claimDayKey) == Clock::Now().dayOfYear;
}

void DailyBonusCtrl::ShowWindow() {
    FreashData();
    Pose().SetLocalPosition(Vec3(0));
}

void DailyBonusCtrl::FreashData() {
    if (IsGot()) {
        // The last claimed cell is an index, so cell 2 means three taken; with noCell the count is
        // 0.
        MarkTaken(LastClaimedCell() + 1);
        return;
    }

    const int today = Clock::Now().dayOfYear;
    const bool continuesRow = StoredSettings::Int(claimDayKey) == today - 1;
    // With 5 days, cell 4 is followed by (4 + 1) % 5 = 0. A row without a valid cell also gives 0,
    // from noCell + 1.
    const int claimed = continuesRow ? (LastClaimedCell() + 1) % days : 0;
    StoredSettings::SetInt(claimDayKey, today);
    StoredSettings::SetInt(claimedCellKey, claimed);

    // Marks the cells before today's, which is left to its own animation.
    MarkTaken(claimed);
    list.at(claimed)->ShowAnimate();
    closeButton->SetActive(false);
    InvokeAfter(DayItem::secondsBeforePaying, &DailyBonusCtrl::ShowCloseButton);
}

void DailyBonusCtrl::OnFirstFrame() {
    Pose().SetLocalPosition(offScreen);
    InvokeAfter(secondsBeforeShowing, &DailyBonusCtrl::ShowWindow);
}

int DailyBonusCtrl::LastClaimedCell() const {
    const int stored = StoredSettings::Int(claimedCellKey, noCell);
    // A cell out of range counts as none: 6, stored before days was cut to 5, starts the row
    // again.
    return stored >= 0 && stored < days ? stored : noCell;
}

void DailyBonusCtrl::MarkTaken(int cellCount) {
    for (int cell = 0; cell < cellCount; ++cell)
        list.at(cell)->SetToHasGet();
}
