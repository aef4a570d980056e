/*
 * Gives physics tests a fixture and a component that turns collision and trigger callbacks into
 * short sentences. Witnesses append to one shared list, and EventsWithin lets time pass and then
 * empties it, so each call returns only what is new.
 */
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

/// Writes down the physics events of its object.
class Witness : public engine::Component {
public:
    static inline engine::PerRun<std::vector<std::string>> seen;

    bool destroysVisitors = false;
    engine::Vec3 impact{0};
    int points = 0;

private:
    void Note(std::string_view what, engine::Collider& other) {
        seen->push_back(fmt::format("{} {} {}", Object().name, what, other.Object().name));
    }
    void OnTriggerEnter(engine::Collider& other) override {
        // Noted first, because the sentence needs the other object's name and that object may be
        // destroyed next.
        Note("meets", other);
        if (destroysVisitors)
            other.Object().DestroyNow();
    }
    void OnTriggerLeave(engine::Collider& other) override { Note("leaves", other); }
    void OnCollision(const engine::Collision& collision) override {
        Note(collision.otherBody ? "hits body" : "hits", collision.other);
        // Each contact overwrites these two, so they describe the latest one.
        impact = collision.relativeVelocity;
        points = collision.points.size();
    }

    DESCRIBE(Witness, Component, destroysVisitors)
};

class PhysicsTest : public EngineTest {
public:
    PhysicsTest() { framesPerSecond = 50; }

    /// Lets time pass, and gives the events since the last call.
    std::vector<std::string> EventsWithin(double seconds = 0.1) {
        Pass(seconds);
        return std::exchange(*Witness::seen, {});
    }

    // The box is 2 high and centred at -1, which puts its top face at y = 0.
    void MakeFloor() { Make("{name: Floor, components: {BoxCollider: {center: [0, -1, 0], size: [400, 2, 400]}}}"); }
};
