#pragma once

#include "engine/render/material.h"
#include "engine/scene/scene.h"

/// A doorway that flashes red, green and yellow.
class ColorDoor : public engine::Component {
public:
    engine::Asset<engine::Material> mat;

private:
    void OnFirstFrame() override;

    DESCRIBE(ColorDoor, Component, mat)
};

/// A sign that pulses.
class Pai : public engine::Component {
public:
    engine::Asset<engine::Material> mat;
    /// Whether signs are marked for whoever lays out a scene; players never see the mark.
    static inline engine::PerRun<bool> show{[](bool& value) { value = true; }};

private:
    void OnFirstFrame() override;

    DESCRIBE(Pai, Component, mat, show)
};

/// The running stripes of a parking bay.
class ParkTextrues : public engine::Component {
public:
    engine::Vec2 vec{0}; // the texture's offset
    float speed = 1;     // widths of the texture a second
    engine::Color color = engine::colors::white;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    engine::Asset<engine::Material> material;

    DESCRIBE(ParkTextrues, Component, vec, speed, color)
};
