#pragma once

#include "engine/render/material.h"
#include "engine/scene/scene.h"

/// Gives a bus the paint, the wheels and the upgrades that its record holds.
class PartyBus : public engine::Component {
public:
    engine::Asset<engine::Material> body;
    engine::Asset<engine::Material> wheel;
    std::string CarName = "car1";
    std::vector<engine::Ref<engine::SceneObject>> borads;
    std::vector<engine::Ref<engine::SceneObject>> boradHolders;
    engine::Ref<engine::Transform> lan;
    /// The trailer that was hitched last; it carries a BallJoint and a RigidBody.
    engine::Ref<engine::SceneObject> nowConnetBody;

    void FreashPartyBusSurface();
    /// The textures that it wears now.
    engine::Asset<engine::Texture> Livery() const { return body->GetTexture("_MainTex"); }
    engine::Asset<engine::Texture> WheelFace() const { return wheel->GetTexture("_MainTex"); }

private:
    void OnCreate() override;

    DESCRIBE(PartyBus, Component, body, wheel, CarName, borads, boradHolders, lan, nowConnetBody, FreashPartyBusSurface,
             Livery, WheelFace)
};
