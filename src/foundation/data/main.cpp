/*
 * Gives access to the player's record and finds the level after the current one. The player's
 * record is fetched once and kept, while level records are fetched anew at each call. Changes
 * still carry over between level objects, because assigning a field also stores it.
 */
#include "foundation/data/main.h"

#include "engine/audio/sounds.h"
#include "foundation/data/kept_instance.h"
#include "foundation/data/mode_info.h"

using namespace engine;

Ref<Main> Main::Sington() {
    return KeptInstance(mainSington, "Main");
}

std::string Main::GetLevelDataKey(int level) {
    return "level" + ToText(level);
}

void Main::EarnMoney(int count, bool /*playSound*/) {
    User().money += count;
    Sounds::Play("Buy");
}

const std::shared_ptr<UserDataRecord>& Main::GetUserData() {
    // An empty record is not settled for: the next call fetches again.
    if (GameDataExtensions::IsNullOrEmpty(userData))
        userData = GameDataExtensions::Fetch<UserDataRecord>("UserData");
    return userData;
}

UserDataRecord& Main::User() {
    return *Sington()->GetUserData();
}

std::shared_ptr<LevelDataRecord> Main::GetNowLevelData(int level) {
    return GameDataExtensions::Fetch<LevelDataRecord>(GetLevelDataKey(level));
}

std::shared_ptr<LevelDataRecord> Main::GetNextLevelData() {
    // The sum stops at the largest int instead of overflowing.
    return GetNowLevelData(SaturatingSum(GetUserData()->nowlevel.Get(), 1));
}

void Main::SetNextLevelUnlock() {
    // The fetched object is dropped afterwards, but the flag lasts in the stored settings, where
    // the next fetch finds it.
    if (const auto next = FindNextLevel())
        next->isunlcok = true;
}

bool Main::IsLastLevel() {
    // With nowlevel at 3 this asks for "level4".
    if (GameDataExtensions::ExistKey(GetLevelDataKey(SaturatingSum(GetUserData()->nowlevel.Get(), 1))))
        return false;
    LogInfo(" Last Level");
    return true;
}

bool Main::CanShowSkipLevelButton() {
    if (ModeInfo::GetSington()->IsInFreeMode())
        return false;

    const auto next = FindNextLevel();
    if (next)
        LogInfo("{}", next->Key());
    if (next && next->isunlcok)
        LogInfo("Next Level unlocked");

    // Skipping is offered only while a next level exists and is still locked.
    const bool canSkip = next && !next->isunlcok;
    LogInfo("Can Show Skip Button : {} --> {} -> Time: {}", GetUserData()->nowlevel.Get(), ToText(canSkip),
            ToText(Clock::RealTime()));
    return canSkip;
}

void Main::OnCreate() {
    GameDataExtensions::InitGameDataManager();
}

std::shared_ptr<LevelDataRecord> Main::FindNextLevel() {
    // A level that does not exist comes back as an empty record, which is turned into null here so
    // that callers need one test.
    auto next = GetNextLevelData();
    if (!GameDataExtensions::IsNullOrEmpty(next))
        return next;
    LogInfo(" Last Level");
    return nullptr;
}
