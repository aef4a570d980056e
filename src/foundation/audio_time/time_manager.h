#pragma once

#include "engine/scene/scene.h"

#include <mutex>

/// The one arbiter of the global time scale: callers say what they want, and any freeze lock holds the game still.
class TimeManager : public engine::Component {
public:
    /// 0 while a lock exists, else what was last asked for.
    static float scale();
    static void SetScale(float value);
    static bool IsTimeFreeze();

    /// A lock ends with its object at the latest.
    static void FreezeTime(engine::SceneObject& item);
    static void UnFreezeTime(engine::SceneObject& item);

    /// Found or made when there is none; none once the game is quitting.
    static TimeManager* GetInstance();
    static TimeManager* Instance() { return GetInstance(); }
    static TimeManager* UnSafeInstance() { return instance.Get(); }

    bool WillBeDestroyed() const { return willDestroy; }
    int lockTimeFreezeItemsCount() const { return static_cast<int>(lockTimeFreezeItems.size()); }
    void AddLockTimeFreezeItem(engine::SceneObject& item);
    void RemoveLockTimeFreezeItem(engine::SceneObject& item);
    virtual void Init();

protected:
    void OnCreate() override;

private:
    void OnFrame() override;

    static constexpr bool dontDestroyOnLoad = true;
    static inline engine::StaticRef<TimeManager> instance;
    /// Held while the arbiter is looked for or made, which may ask for it again.
    static inline std::recursive_mutex instanceLock;

    float preTimeScale = 1;
    std::vector<engine::Ref<engine::SceneObject>> lockTimeFreezeItems;
    bool initialised = false;
    bool willDestroy = false;

    DESCRIBE(TimeManager, Component, preTimeScale, lockTimeFreezeItems, instance, initialised, willDestroy, scale,
             IsTimeFreeze, lockTimeFreezeItemsCount)
};
