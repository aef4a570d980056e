/*
 * Keeps an Occupant in Space for as long as the collider is enabled, and marks it stale whenever
 * the object is moved or reparented.
 */
#include "engine/physics/collider.h"

#include "engine/physics/simulation/dynamics.h"
#include "engine/physics/simulation/space.h"

namespace engine {

Collider::Collider() = default;
Collider::~Collider() = default;

// Looks no further than the nearest body: if that one is not running, the collider stands by
// itself.
RigidBody* Collider::Body() const {
    RigidBody* body = Object().FindAbove<RigidBody>();
    return body && body->IsRunning() ? body : nullptr;
}

void Collider::OnEnable() {
    WatchMoves();
    occupant = std::make_unique<Occupant>(*this);
    Space::Current().MarkStale(*occupant);
}

void Collider::OnDisable() {
    Space::Current().Remove(*occupant);
    occupant.reset();
}

void Collider::OnMoved() {
    // Poses that are merely shown lag behind the true ones, which Body::Finish has already given
    // to Space.
    if (occupant && !Dynamics::Current().IsShowingPoses())
        Space::Current().MarkStale(*occupant);
}

void Collider::OnReparented(Keep) {
    OnMoved();
}

std::unique_ptr<Shape> BoxCollider::MakeShape(Vec3 scale) const {
    return std::make_unique<BoxShape>(center * scale, size * scale / 2.0f);
}

std::unique_ptr<Shape> SphereCollider::MakeShape(Vec3 scale) const {
    const Vec3 stretch = glm::abs(scale);
    // A sphere stays round: radius 0.5 under scale (1, -3, 2) becomes 1.5.
    return std::make_unique<SphereShape>(center * scale, radius * std::max({stretch.x, stretch.y, stretch.z}));
}

} // namespace engine
