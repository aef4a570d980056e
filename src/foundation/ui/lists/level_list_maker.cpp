/*
 * Clones a button for each number and a background for each page, then places the buttons on a
 * grid or on hand-set markers. MakeList destroys the originals last, because the copies are made
 * from them. With `freashPosition` set, OnFrame repeats the grid layout, so changed distances show
 * at once.
 */
#include "foundation/ui/lists/level_list_maker.h"

#include "engine/ui/ui_rect.h"

using namespace engine;

namespace {

constexpr int mostButtons = 1'000'000;

SceneObject& NumberedCopy(SceneObject& original, int number) {
    SceneObject& copy = Clone(original, {.parent = original.Parent()});
    copy.name = fmt::format("{}_{}", original.name, number);
    return copy;
}

} // namespace

const std::vector<Ref<SceneObject>>& LevelListMaker::MakeList(int number) {
    list.clear();
    if (!copyLevel) {
        LogError("LevelListMaker on \"{}\" has no button to copy", Object().Path());
        return list;
    }

    for (int index = 0, page = 0; index < std::min(number, mostButtons); ++index) {
        list.push_back(&NumberedCopy(*copyLevel, index));
        // With 10 buttons to a page, backgrounds are made at index 0, 10 and 20, so 23 buttons get
        // three.
        if (pagebg && index == page * GetPageCountPer())
            MakeBackground(page++);
    }

    if (FreashPosition_ByHand && m_levelPosParent)
        FreashPosition_Hand();
    else
        FreashPosition();

    copyLevel->Destroy();
    if (pagebg)
        pagebg->Destroy();
    return list;
}

int LevelListMaker::GetLevelPage(int nowlevel) const {
    // With 10 to a page, level 10 gives 9 / 10 = page 0 and level 11 gives page 1.
    return GetPageCountPer() == 0 ? 0 : (nowlevel - 1) / GetPageCountPer();
}

void LevelListMaker::FreashPosition() {
    // Counts below 1 would lead to a division by zero below.
    if (tileX < 1 || tileY < 1)
        return;
    for (int index = 0; index < std::ssize(list); ++index) {
        // In a 5 by 2 grid, index 17 is cell 7 of page 1: column 2, row 1.
        const int cell = index % GetPageCountPer();
        const Vec2 inPage = Vec2(cell % tileX, cell / tileX) * Vec2(tileXDistance, tileYDistance);
        list[index]->GetOrAdd<UiRect>().SetPosition(positionOffset + PagePosition(index / GetPageCountPer()) + inPage);
    }
}

void LevelListMaker::FreashPosition_Hand() {
    SceneObject& markers = m_levelPosParent->Object();
    markers.SetActive(false);
    // Buttons beyond the last marker keep the position they have.
    for (int index = 0; index < std::ssize(list) && index < markers.ChildCount(); ++index)
        list[index]->GetOrAdd<UiRect>().SetPosition(markers.Child(index)->GetOrAdd<UiRect>().Position());
}

void LevelListMaker::OnCreate() {
    if (autoMaker)
        MakeList(makeNumber);
}

void LevelListMaker::OnFrame() {
    if (freashPosition)
        FreashPosition();
}

Vec2 LevelListMaker::PagePosition(int page) const {
    return pageDistance * page * (useYDir ? Vec2(0, 1) : Vec2(1, 0));
}

void LevelListMaker::MakeBackground(int page) {
    SceneObject& background = NumberedCopy(*pagebg, page);
    background.GetOrAdd<UiRect>().SetPosition(PagePosition(page));
    // Puts the background before its siblings, so that it is drawn behind the buttons.
    background.SetSiblingIndex(0);
}
