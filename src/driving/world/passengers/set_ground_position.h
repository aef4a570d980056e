#pragma once

#include "engine/scene/scene.h"

/// Puts its object on the ground.
class SetGroundPosition : public engine::Component {
public:
    engine::LayerMask groundLayer;
    int groundDetectOffset = 1; // metres searched above and below
    float upOffset = 0.05f;     // metres above the ground
    bool setTOGroundInAwake = false;
    bool setTOGroundStart = false;
    /// Where an object was last put.
    engine::Vec3 groundPosiiton{0};

    /// The highest ground within `reach` above and below the position, or else the bottom of that range.
    /// A trigger is ground only with "Ground" in its object's name.
    static engine::Vec3 GetGroundPosition(engine::Vec3 position, float reach, engine::LayerMask layers);
    engine::Vec3 GetGroundPosition(engine::Vec3 position) const;
    void SetToGroundPosiiton(engine::SceneObject& target, float height);
    void SetTOGround();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    DESCRIBE(SetGroundPosition, Component, groundLayer, groundDetectOffset, upOffset, setTOGroundInAwake,
             setTOGroundStart, groundPosiiton, SetTOGround)
};
