#pragma once

#include "engine/scene/scene.h"
#include "foundation/data/records.h"

/// What a level knows of its three tasks: their texts, the counters that the detectors judge, and the places that the
/// guidance arrow leads to. The counters start at 0 with the level and only grow; times are in seconds.
class InGameMission : public engine::Component {
public:
    std::vector<std::string> missionInfos;
    std::shared_ptr<LevelDataRecord> levelData;
    std::vector<engine::Ref<engine::Transform>> mainTarget;
    std::vector<engine::Ref<engine::Transform>> othertarget;

    float nowCarspeed = 0; // km/h
    float openLeftFlashTime = 0;
    float openRightFlashTime = 0;
    float doubleFlashKeepTime = 0;
    float swperKeepTime = 0;
    float firstCameraKeepTime = 0;
    float maxSpeedKeepTime = 0;
    bool isInCanNotHitTrigger = false;
    int npcHitTimes = 0;
    int totalHitTimes = 0;
    float totalRunDistance = 0; // metres
    float arrowCtrlKeeptime = 0;
    float wheelCtrlKeepTime = 0;
    float gravityCtrlKeepTime = 0;
    int parkFailTimes = 0;

    void InitData(const std::shared_ptr<LevelDataRecord>& record);

    /// Hits count only inside a no-hit zone.
    void AddHit() { totalHitTimes += isInCanNotHitTrigger; }
    void AddNpcHit() { npcHitTimes += isInCanNotHitTrigger; }

    /// The toast for task 1, 2 or 3. None, with an error logged, for a task without a text.
    std::optional<std::string> SucceedInfo(int index) const;
    std::optional<std::string> FailInfo(int index) const { return SucceedInfo(index); }

    std::vector<engine::Ref<engine::Transform>>& Targets(bool side) { return side ? othertarget : mainTarget; }
    /// Of two as near as each other, the one listed first; none without targets.
    engine::Transform* GetNearestTarget(const engine::Transform& bus, bool side);
    /// On the level, in metres.
    static float GetTwoTargetDistance(const engine::Transform& a, const engine::Transform& b);

    DESCRIBE(InGameMission, Component, missionInfos, levelData, mainTarget, othertarget, nowCarspeed, openLeftFlashTime,
             openRightFlashTime, doubleFlashKeepTime, swperKeepTime, firstCameraKeepTime, maxSpeedKeepTime,
             isInCanNotHitTrigger, npcHitTimes, totalHitTimes, totalRunDistance, arrowCtrlKeeptime, wheelCtrlKeepTime,
             gravityCtrlKeepTime, parkFailTimes, AddHit, AddNpcHit)
};
