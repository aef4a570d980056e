#pragma once

#include "engine/scene/scene.h"

class DayItem;

/// The daily bonus panel. Each day in a row pays the next cell; a missed day or a finished row starts over.
class DailyBonusCtrl : public engine::Component {
public:
    std::vector<engine::Ref<DayItem>> list;
    int days = 5;
    engine::Ref<engine::SceneObject> closeButton;

    /// Today's bonus has been claimed.
    static bool IsGot();

    void ShowWindow();
    /// Claims today's cell, unless that has been done.
    void FreashData();
    void ShowCloseButton() { closeButton->SetActive(true); }
    void Close() { Object().Destroy(); }

private:
    void OnFirstFrame() override;

    /// -1 before the first of a row.
    int LastClaimedCell() const;
    void MarkTaken(int cellCount);

    DESCRIBE(DailyBonusCtrl, Component, list, days, closeButton, IsGot, ShowWindow, FreashData, ShowCloseButton, Close)
};
