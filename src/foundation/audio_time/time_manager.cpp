/*
 * Works out the clock's time scale from the scale last asked for and a list of objects that lock
 * time. SetScale records the wish, FreezeTime and UnFreezeTime edit the list, and OnFrame writes
 * the outcome to the Clock. A lock therefore shows in scale() at once, but reaches the Clock with
 * the next OnFrame.
 */
#include "foundation/audio_time/time_manager.h"

using namespace engine;

namespace {

constexpr float frozenScale = 0.001f;

} // namespace

float TimeManager::scale() {
    const TimeManager* arbiter = GetInstance();
    if (!arbiter)
        return Clock::TimeScale();
    return arbiter->lockTimeFreezeItems.empty() ? arbiter->preTimeScale : 0;
}

void TimeManager::SetScale(float value) {
    TimeManager* arbiter = GetInstance();
    if (!arbiter)
        return;

    // Recorded even during a lock, so that OnFrame can restore the newest wish when the last lock
    // goes.
    arbiter->preTimeScale = value;
    if (arbiter->lockTimeFreezeItems.empty())
        Clock::SetTimeScale(value);
}

bool TimeManager::IsTimeFreeze() {
    return scale() <= frozenScale;
}

void TimeManager::FreezeTime(SceneObject& item) {
    if (TimeManager* arbiter = GetInstance())
        arbiter->AddLockTimeFreezeItem(item);
}

void TimeManager::UnFreezeTime(SceneObject& item) {
    // Without an arbiter there is no lock to remove, so none is created here.
    if (instance)
        instance->RemoveLockTimeFreezeItem(item);
}

TimeManager* TimeManager::GetInstance() {
    if (instance || IsQuitting())
        return instance.Get();

    const std::scoped_lock lookup(instanceLock);
    // Whichever copy is created first takes the post, and the later ones destroy themselves.
    instance = FindFirst<TimeManager>();
    if (!instance)
        SceneObject::Create("TimeManager").Add<TimeManager>();
    instance->Init();
    return instance.Get();
}

void TimeManager::AddLockTimeFreezeItem(SceneObject& item) {
    // An object has one entry at most, so a single UnFreezeTime undoes repeated FreezeTime calls.
    if (std::ranges::count(lockTimeFreezeItems, Ref(&item)) == 0)
        lockTimeFreezeItems.push_back(&item);
}

void TimeManager::RemoveLockTimeFreezeItem(SceneObject& item) {
    std::erase(lockTimeFreezeItems, Ref(&item));
}

void TimeManager::Init() {
    if (std::exchange(initialised, true))
        return;
    // Adopts the current speed: a clock at 0.5 stays at 0.5 until SetScale is called.
    preTimeScale = Clock::TimeScale();
    Object().name = "TimeManager";
}

void TimeManager::OnCreate() {
    willDestroy = instance && instance.Get() != this;
    if (willDestroy)
        return Object().Destroy();

    instance = this;
    Init();
    if (dontDestroyOnLoad)
        Object().KeepAcrossScenes();
}

void TimeManager::OnFrame() {
    if (willDestroy)
        return;

    if (!lockTimeFreezeItems.empty()) {
        Clock::SetTimeScale(0);
        // If this empties the list, the wanted scale returns on the next frame.
        DropDead(lockTimeFreezeItems);
    } else if (Clock::TimeScale() != preTimeScale) {
        // Also reverts a scale written straight to the Clock: 2 goes back to a wanted 1.
        Clock::SetTimeScale(preTimeScale);
        LogInfo("Fix TimeSale :{}", ToText(preTimeScale));
    }
}
