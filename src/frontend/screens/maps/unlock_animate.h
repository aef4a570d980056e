#pragma once

#include "engine/scene/scene.h"

/// Makes two pieces of a button wobble, one just after the other.
class UnlockAnimate : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> list;
    /// The scales at which the two rest.
    engine::Vec3 s1{1}, s2{1};

    void shake();
    void Play1();
    void Play2();

private:
    void OnFirstFrame() override;

    DESCRIBE(UnlockAnimate, Component, list, s1, s2, shake, Play1, Play2)
};
