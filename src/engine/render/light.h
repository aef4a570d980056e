#pragma once

#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Shines along its object's forward axis. Spot and point lights show only after dark and under cover.
class Light : public Component {
public:
    enum class Kind { Sun, Spot, Point };
    BOOST_DESCRIBE_NESTED_ENUM(Kind, Sun, Spot, Point)

    Kind kind = Kind::Point;
    Color color = colors::white;
    float intensity = 1;
    float range = 10;     // metres
    float spotAngle = 60; // degrees, across the whole cone

private:
    void OnEnable() override;
    void OnDisable() override;

    DESCRIBE(Light, Component, kind, color, intensity, range, spotAngle)
};

/// The baked light of the ground, seen from above: sun in red, sky in green, street lamps in blue.
class LightMap : public Component {
public:
    Asset<Texture> texture;
    Vec2 corner{0}; // the x and z of its first pixel
    Vec2 size{1};

private:
    void OnEnable() override;
    void OnDisable() override;

    DESCRIBE(LightMap, Component, texture, corner, size)
};

} // namespace engine
