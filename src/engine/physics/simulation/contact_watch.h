#pragma once

#include "engine/physics/simulation/body.h"

class btDispatcher;
class btPersistentManifold;

namespace engine {

/// None for an obstacle.
Body* BodyOf(const btCollisionObject& object);

/// Notices when two solids begin to touch, and wakes bodies that touch each other.
class ContactWatch {
public:
    void FindChanges(btDispatcher& dispatcher);
    void SendEvents();

private:
    struct Contact {
        Ref<Collider> first, second;
        Vec3 velocityOfSecond{0}; // as the first sees it
        std::vector<Vec3> points;
        bool isNew = true;
        bool lasts = false;
    };

    void Read(const btPersistentManifold& manifold);
    Contact* Find(const Collider& a, const Collider& b);

    std::vector<Contact> contacts;
    std::vector<Body*> touched;
};

} // namespace engine
