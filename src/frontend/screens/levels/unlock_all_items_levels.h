#pragma once

#include "foundation/data/records.h"
#include "frontend/unlocking/unlock_all_items.h"

class LevelSelect;

/// The route map's offer to open every level at once.
class UnlockAllItems_Levels : public UnlockAllItems_Base<LevelDataRecord> {
public:
    engine::Ref<LevelSelect> levelSelect;

    /// Shows the offer while any of that screen's levels is locked.
    void SetLevelSelect(LevelSelect& screen);
    void UnlockAllSuccess() override;

    DESCRIBE(UnlockAllItems_Levels, UnlockAllOffer, allDatas, levelSelect)
};
