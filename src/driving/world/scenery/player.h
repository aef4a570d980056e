#pragma once

#include "engine/scene/scene.h"

/// A figure that walks where the second layer of virtual axes steers it. It needs a CharacterMover.
class Player : public engine::Component {
public:
    float speed = 6;    // metres a second
    float gravity = 20; // metres a second, each second

private:
    void OnFrame() override;
    void ShowWalking(bool walks);

    float fallSpeed = 0;
    bool isWalking = false;

    DESCRIBE(Player, Component, speed, gravity)
};
