#pragma once

#include "engine/scene/scene.h"
#include "foundation/data/records.h"

/// The player's record and the career's progress, for every screen.
class Main : public engine::Component {
public:
    static engine::Ref<Main> Sington();

    static std::string GetLevelDataKey(int level);
    /// The cash register rings whatever `playSound` says.
    static void EarnMoney(int count, bool playSound = true);

    /// One object for the whole run.
    const std::shared_ptr<UserDataRecord>& GetUserData();
    /// The player's record, through the run's one Main.
    static UserDataRecord& User();
    /// A new object at each call; the empty record for a level that does not exist.
    std::shared_ptr<LevelDataRecord> GetNowLevelData(int level);
    std::shared_ptr<LevelDataRecord> GetNextLevelData();

    void SetNextLevelUnlock();
    bool IsLastLevel();
    bool CanShowSkipLevelButton();

private:
    void OnCreate() override;

    /// None, with a line in the log, after the last level.
    std::shared_ptr<LevelDataRecord> FindNextLevel();

    static inline engine::StaticRef<Main> mainSington;
    std::shared_ptr<UserDataRecord> userData;

    DESCRIBE(Main, Component, mainSington, userData)
};
