#pragma once

#include "engine/scene/scene.h"

/// The live instance, made at the first need on an object of that name that survives scene changes.
/// None once it has gone at quit.
template <class T>
engine::Ref<T> KeptInstance(engine::StaticRef<T>& instance, std::string_view objectName) {
    if (!instance && !engine::IsQuitting()) {
        engine::SceneObject& object = engine::SceneObject::Create(std::string(objectName));
        object.KeepAcrossScenes();
        instance = &object.Add<T>();
    }
    return instance;
}
