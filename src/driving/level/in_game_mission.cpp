/*
 * Holds a level's task texts and target lists, and answers with the toast for a task or the target
 * nearest to the bus.
 */
#include "driving/level/in_game_mission.h"

using namespace engine;

void InGameMission::InitData(const std::shared_ptr<LevelDataRecord>& record) {
    levelData = record;
    missionInfos = {record->mission1, record->mission2, record->mission3};
}

std::optional<std::string> InGameMission::SucceedInfo(int index) const {
    // Tasks count from 1 but the list from 0: task 2 reads missionInfos[1].
    if (index >= 1 && index <= std::ssize(missionInfos))
        return fmt::format("TASK{} {}", index, missionInfos[index - 1]);

    LogError("InGameMission: task {} has no text", index);
    return std::nullopt;
}

Transform* InGameMission::GetNearestTarget(const Transform& bus, bool side) {
    std::vector<Ref<Transform>>& targets = Targets(side);
    // The distance below dereferences each entry, so dead references must go first.
    DropDead(targets);
    if (targets.empty())
        return nullptr;
    return std::ranges::min(targets, {}, [&](Ref<Transform> target) { return GetTwoTargetDistance(bus, *target); })
        .Get();
}

float InGameMission::GetTwoTargetDistance(const Transform& a, const Transform& b) {
    return glm::length(Level(a.Position() - b.Position()));
}
