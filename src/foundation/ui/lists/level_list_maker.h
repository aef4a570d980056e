#pragma once

#include "engine/scene/scene.h"

namespace engine {
class UiRect;
}

/// Fills pages of a grid with copies of one button.
class LevelListMaker : public engine::Component {
public:
    engine::Ref<engine::SceneObject> copyLevel;
    /// The background of one page, if pages have one.
    engine::Ref<engine::SceneObject> pagebg;
    int tileX = 5;
    int tileY = 2;
    float tileXDistance = 10;
    float tileYDistance = 10; // negative for rows that run downward
    float pageDistance = 1280;
    int makeNumber = 30;
    engine::Vec2 positionOffset{0};
    bool useYDir = false;
    bool autoMaker = false;
    /// Lays the grid out again in every frame.
    bool freashPosition = false;
    std::vector<engine::Ref<engine::SceneObject>> list;
    bool FreashPosition_ByHand = false;
    /// Its children mark where the buttons go by hand.
    engine::Ref<engine::UiRect> m_levelPosParent;

    /// Uses up the button and the background that it copies, so it works once.
    const std::vector<engine::Ref<engine::SceneObject>>& MakeList(int number);
    int GetPageCountPer() const { return tileX * tileY; }
    /// Levels count from 1 and pages from 0.
    int GetLevelPage(int nowlevel) const;
    void FreashPosition();
    void FreashPosition_Hand();

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Vec2 PagePosition(int page) const;
    void MakeBackground(int page);

    DESCRIBE(LevelListMaker, Component, copyLevel, pagebg, tileX, tileY, tileXDistance, tileYDistance, pageDistance,
             makeNumber, positionOffset, useYDir, autoMaker, freashPosition, list, FreashPosition_ByHand,
             m_levelPosParent, FreashPosition, FreashPosition_Hand)
};
