#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

/// One more finger on the control of its object, worked by keys. It lands only where a real finger could, and is
/// lifted when the control is hidden or covered. A key that was already down when the control came presses it too, but
/// does not click it.
class KeyFinger : public Component {
public:
    /// For the engine: lets every running one press, move or lift.
    static void WorkAll();
    /// True while the key holds a control down, for whoever else would act on it.
    static bool IsOnControl(std::string_view key);

protected:
    /// Where on the screen it came down; none while it is up.
    std::optional<Vec2> landing;

    void MoveTo(Vec2 point);

private:
    virtual std::vector<std::string> Keys() const = 0;
    /// Each frame while it is down.
    virtual void Hold() {}
    /// Where it lands, given a point at which the control can be reached.
    virtual Vec2 ChooseLanding(Vec2 reachable) { return reachable; }

    void OnEnable() override;
    void Work();
    void Lift(std::optional<Vec2> reachable);

    int pointer = 0;
    bool landedOnPress = false;

    DESCRIBE(KeyFinger, Component)
};

/// Presses its control while any of the keys is down: `KeyPress: {keys: [Down, Space]}`.
class KeyPress final : public KeyFinger {
public:
    std::vector<std::string> keys;

private:
    std::vector<std::string> Keys() const override { return keys; }

    DESCRIBE(KeyPress, KeyFinger, keys)
};

/// Takes hold of a wheel and drags it round its pivot.
class KeyTurn final : public KeyFinger {
public:
    std::string leftKey = "Left";
    std::string rightKey = "Right";
    float speed = 400; // degrees per second

private:
    std::vector<std::string> Keys() const override { return {leftKey, rightKey}; }
    Vec2 ChooseLanding(Vec2 reachable) override;
    void Hold() override;

    float turned = 0; // degrees, counter-clockwise

    DESCRIBE(KeyTurn, KeyFinger, leftKey, rightKey, speed)
};

/// Tilts the device, which a desktop cannot do, while its object is active.
class KeyTilt final : public Component {
public:
    std::string leftKey = "Left";
    std::string rightKey = "Right";
    float fullTilt = 0.5f; // g
    float speed = 1.5f;    // g per second

private:
    void OnFrame() override;
    void OnDisable() override;

    DESCRIBE(KeyTilt, Component, leftKey, rightKey, fullTilt, speed)
};

} // namespace engine
