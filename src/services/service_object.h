#pragma once

#include "engine/scene/scene.h"

/// Makes the object of a single-instance service from the template that is named after its class. Without that
/// template it is a bare object with the component's defaults, and the log says so at the given level.
engine::SceneObject& MakeServiceObject(const engine::ClassInfo& service, engine::LogLevel levelWithoutTemplate);

/// Records the service that a scene holds, or else makes one; but none after the first time, which clears `firstInit`.
template <class Service>
engine::Ref<Service> FindOrMakeOnce(engine::StaticRef<Service>& instance, bool& firstInit,
                                    engine::LogLevel levelWithoutTemplate) {
    if (instance || engine::IsQuitting())
        return instance;

    const bool mayMake = std::exchange(firstInit, false);
    instance = engine::FindFirst<Service>();
    if (!instance && mayMake)
        instance = MakeServiceObject(engine::ClassOf<Service>(), levelWithoutTemplate).template Get<Service>();
    return instance;
}
