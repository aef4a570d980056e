#pragma once

#include "engine/scene/scene.h"

/// Holds the game still while its panel is shown: always, or only in scenes whose name has one of its keywords.
class TimeFreezer : public engine::Component {
public:
    bool alwaysFreeze = false;
    /// Without this or a matching keyword, the lock lasts until the object is destroyed.
    bool alwaysUnFreeze = false;
    std::vector<std::string> freezeTimeSceneKeywords;

    void CheckFreezeTime();
    void CheckUnFreezeTime();
    bool CheckSceneKeywords() const;

    void FreezeTime() { FreezeTime(Object()); }
    void UnFreezeTime() { UnFreezeTime(Object()); }
    static void FreezeTime(engine::SceneObject& item);
    static void UnFreezeTime(engine::SceneObject& item);

private:
    void OnEnable() override { CheckFreezeTime(); }
    void OnDisable() override { CheckUnFreezeTime(); }

    DESCRIBE(TimeFreezer, Component, alwaysFreeze, alwaysUnFreeze, freezeTimeSceneKeywords, FreezeTime, UnFreezeTime)
};
