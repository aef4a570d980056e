/*
 * Runs delayed calls as tasks on one holder object, which is made at the first call and kept
 * across scenes.
 */
#include "platform/callbacks.h"

#include "engine/scene/scene.h"

namespace platform {
namespace {

using namespace engine;

/// Owns the waiting calls, on an object that outlives every scene.
class PendingCallbacks : public Component {
public:
    static inline StaticRef<PendingCallbacks> instance;

    DESCRIBE(PendingCallbacks, Component)
};

// The callback is taken by value, so the coroutine owns it while it waits.
Task CallAfter(float seconds, std::function<void()> callback) {
    co_await UnscaledSeconds(seconds);
    callback();
}

} // namespace

void CallLater(float seconds, std::function<void()> callback) {
    // Calls made while quitting are dropped, so no holder is created then.
    if (IsQuitting())
        return;

    if (!PendingCallbacks::instance) {
        SceneObject& holder = SceneObject::Create("PendingCallbacks");
        holder.KeepAcrossScenes();
        PendingCallbacks::instance = &holder.Add<PendingCallbacks>();
    }
    PendingCallbacks::instance->StartTask(CallAfter(seconds, std::move(callback)));
}

} // namespace platform
