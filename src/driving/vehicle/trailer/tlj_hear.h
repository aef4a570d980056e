#pragma once

#include "engine/scene/scene.h"

/// The head of a tractor, which swings a little with the steering.
class TLJHear : public engine::Component {
public:
    float nowangel = 0; // degrees

private:
    void OnFrame() override;

    DESCRIBE(TLJHear, Component, nowangel)
};
