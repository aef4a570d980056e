/*
 * Gives the level screen's records to the shared unlock offer and, after the base class has
 * handled a success, has the screen draw its locks again.
 */
#include "frontend/screens/levels/unlock_all_items_levels.h"

#include "frontend/screens/levels/level_select.h"

void UnlockAllItems_Levels::SetLevelSelect(LevelSelect& screen) {
    levelSelect = &screen;
    SetDatas(screen.datas);
}

void UnlockAllItems_Levels::UnlockAllSuccess() {
    UnlockAllItems_Base::UnlockAllSuccess();
    levelSelect->InitLevels();
}
