#pragma once

#include "frontend/garage/garage.h"

namespace engine {
class Camera;
class UiImage;
} // namespace engine

class ItemBuyButton;

// What only follows the garage's state, and changes nothing in it.

/// Names the bus on show, and gives its figures and its upgrades.
class BusFacts : public engine::Component {
public:
    struct Model {
        std::string key;
        std::string name;
        std::string kind;

        DESCRIBE_RECORD(Model, key, name, kind)
    };

    engine::Ref<Garage> garage;
    std::vector<Model> models;
    engine::Ref<engine::Label> name, kind, speed, handling;
    /// As many are shown as the bus has upgrades.
    std::vector<engine::Ref<engine::SceneObject>> upgradeMarks;

private:
    void OnAfterFrame() override;

    DESCRIBE(BusFacts, Component, garage, models, name, kind, speed, handling, upgradeMarks)
};

/// Beside an ItemBuyButton: shows what its item looks like, and marks it while the bus on show wears it.
class ItemPreview : public engine::Component {
public:
    engine::Ref<engine::SceneObject> mark;
    /// These show the item's own icon and its undimmed colour, where the button does not. Either may be none.
    engine::Ref<engine::UiImage> icon, swatch;

private:
    void OnFirstFrame() override;
    void OnAfterFrame() override;

    engine::Ref<Garage> garage;

    DESCRIBE(ItemPreview, Component, mark, icon, swatch)
};

/// On the camera's rig: circles the middle of the bus on show, at the distance from which it fills the view.
class BusFraming : public engine::Component {
public:
    engine::Ref<Garage> garage;
    /// A child, which looks at the rig along +z.
    engine::Ref<engine::Camera> camera;
    /// The shares of the screen that the bus's length and its height may take.
    engine::Vec2 room{0.6f, 0.4f};
    float damping = 6;

private:
    void OnAfterFrame() override;

    bool isPlaced = false;

    DESCRIBE(BusFraming, Component, garage, camera, room, damping)
};
