#pragma once

#include "engine/scene/scene.h"

/// Base of a component of which a scene has one. The first to be created wins, and goes with its scene.
/// The derived class names Component as its base in DESCRIBE.
template <class T>
class wSingleton : public engine::Component {
public:
    /// None in a scene without one.
    static T* Instance() {
        if (!m_instance)
            m_instance = engine::FindFirst<T>();
        return m_instance.Get();
    }

protected:
    void OnCreate() override {
        if (!m_instance)
            m_instance = static_cast<T*>(this);
        else if (m_instance.Get() != this)
            Object().Destroy();
    }

private:
    static inline engine::StaticRef<T> m_instance;
};
