#pragma once

#include "engine/scene/scene.h"

/// Whether the player is in the career or in free ride, and where the last free ride ended.
class ModeInfo : public engine::Component {
public:
    // The stored settings that hold the play mode and the last free-ride pose.
    static constexpr std::string_view IsFreeModePrefsKey = "IsFreeMode";
    static constexpr std::string_view FreeModeIsUnLockPrefsKey = "FreeModeIsUnLock";
    static constexpr std::string_view HaveEnteredFreeModePrefsKey = "HaveEnteredFreeMode";
    static constexpr std::string_view carPosition_X = "carPosition_X";
    static constexpr std::string_view carPosition_Y = "carPosition_Y";
    static constexpr std::string_view carPosition_Z = "carPosition_Z";
    static constexpr std::string_view carAngle_X = "carAngle_X";
    static constexpr std::string_view carAngle_Y = "carAngle_Y";
    static constexpr std::string_view carAngle_Z = "carAngle_Z";

    static engine::Ref<ModeInfo> GetSington();

    bool IsFreeMode() const;
    bool IsInFreeMode() const { return IsFreeMode(); }
    void SetIsFreeMode(bool free);
    bool IsFreeModeIsUnLock() const;
    void SetIsFreeModeIsUnLock(bool unlocked);
    bool HaveEnteredFreeMode() const;
    void SetHaveEnteredFreeMode(bool entered);

    void StoreCarPosition(engine::Vec3 position, engine::Vec3 angles);
    engine::Vec3 oldCarPosition() const;
    engine::Vec3 oldCarAngle() const;

    /// Clears the three flags, once in the life of an installation.
    void GameStartSet();
    /// Unlocks free ride if it asks for no stars, and tells whether it is unlocked.
    bool UnlockFreeMode();
    int NowStarNumber() const { return 0; }

private:
    void OnFirstFrame() override { GameStartSet(); }

    static inline engine::StaticRef<ModeInfo> sington;

    DESCRIBE(ModeInfo, Component, sington, IsFreeMode, IsFreeModeIsUnLock, HaveEnteredFreeMode, oldCarPosition,
             oldCarAngle, GameStartSet)
};
