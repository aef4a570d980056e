/*
 * Moves the bodies through a private Bullet world, one fixed step at a time. A step reads what has
 * changed in Space and prepares the bodies, turns the restraints into constraints, shows the
 * solver the solids near moving bodies and simulates; then contacts are compared and the bodies
 * finished. Solids without a body enter the world as temporary objects that borrow their
 * occupant's shape, so they must be dismissed before that shape is replaced.
 */
#include "engine/physics/simulation/dynamics.h"

#include "engine/core/clock.h"
#include "engine/physics/simulation/space.h"

#include <btBulletDynamicsCommon.h>

namespace engine {
namespace {

constexpr int solverPasses = 16;
constexpr int pooledContacts = 128;
/// Metres around a body within which obstacles are shown to the solver.
constexpr float obstacleRange = 0.25f;

/// Decides which pairs are tested for contact.
struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        if (!(first->m_collisionFilterGroup & second->m_collisionFilterMask))
            return false;

        const Body* a = BodyOf(*static_cast<btCollisionObject*>(first->m_clientObject));
        const Body* b = BodyOf(*static_cast<btCollisionObject*>(second->m_clientObject));
        // A side without a Body pairs up only with a body that is moving.
        if (!a || !b)
            return (a && a->IsMoving()) || (b && b->IsMoving());
        // Both sides are asked, so a join that only one of the two knows of is enough to keep them
        // apart.
        return !(a->owner.isKinematic && b->owner.isKinematic) && !a->IsJoinedTo(*b) && !b->IsJoinedTo(*a);
    }
};

struct AnyContact final : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet also reports points that are close but still apart, with a positive distance.
        // Those do not count, while touching at 0 does.
        found = found || point.getDistance() <= 0;
        return 0;
    }

    bool found = false;
};

void Represent(const Occupant& occupant, btCollisionObject& object) {
    object.setCollisionShape(&occupant.shape->ForContacts());
    object.setWorldTransform(occupant.pose);
}

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = pooledContacts;
    return pools;
}

} // namespace

// The world holds pointers to the members above it, so it is declared last and destroyed first.
struct Dynamics::Solver {
    PairFilter filter;
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    // It sees few objects, and unlike the tree broadphase its order of pairs does not depend on addresses.
    btSimpleBroadphase broadphase;
    btSequentialImpulseConstraintSolver impulses;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &impulses, &configuration};
};

Dynamics::Dynamics() : solver(std::make_unique<Solver>()) {
    solver->world.setGravity({0, 0, 0}); // each body applies its own, unless it sleeps
    solver->world.getSolverInfo().m_numIterations = solverPasses;
    solver->world.getPairCache()->setOverlapFilterCallback(&solver->filter);
}

Dynamics::~Dynamics() = default;

Dynamics& Dynamics::Current() {
    static PerRun<Dynamics> dynamics;
    return *dynamics;
}

void Dynamics::Admit(Body& body) {
    solver->world.addRigidBody(&body.rigid, body.OwnLayers().bits, body.LayersMet().bits);
}

void Dynamics::Withdraw(Body& body) {
    // Bullet sets this handle only while the body is in a world, so withdrawing a body twice does
    // nothing.
    if (body.rigid.getBroadphaseHandle())
        solver->world.removeRigidBody(&body.rigid);
}

void Dynamics::Admit(Occupant& obstacle) {
    obstacle.obstacle = std::make_unique<btCollisionObject>();
    Represent(obstacle, *obstacle.obstacle);
    obstacle.obstacle->setUserPointer(&obstacle);
    // Bullet by default multiplies the frictions of the two sides, so 1 leaves the body's own in
    // force.
    obstacle.obstacle->setFriction(1);
    solver->world.addCollisionObject(obstacle.obstacle.get(), 1u << obstacle.layer,
                                     Space::Current().Meeting(obstacle.layer).bits);
    obstacles.push_back(&obstacle);
}

void Dynamics::Dismiss(Occupant& obstacle) {
    if (!obstacle.obstacle)
        return;
    // The world keeps a bare pointer, so the object leaves it before it is destroyed.
    solver->world.removeCollisionObject(obstacle.obstacle.get());
    obstacle.obstacle.reset();
    std::erase(obstacles, &obstacle);
}

void Dynamics::ChooseObstacles() {
    near.clear();
    for (Body* body : bodies) {
        if (!body->IsMoving())
            continue;
        for (const Occupant* solid : body->Solids()) {
            btDbvtVolume reach = solid->bounds;
            reach.Expand({obstacleRange, obstacleRange, obstacleRange});
            // Collect appends, so a solid near two bodies is listed twice. The check for an
            // existing obstacle below keeps it from being admitted twice.
            Space::Current().Collect(reach, body->LayersMet(), Space::Kind::Solid, near);
        }
    }

    for (Occupant* obstacle : obstacles)
        obstacle->isNearABody = false;
    for (Occupant* solid : near) {
        solid->isNearABody = true;
        // A solid that has a body is already in the solver's sight through that body.
        if (!solid->body && !solid->obstacle)
            Admit(*solid);
    }
    // Dismiss erases the entry from this same list. Going backwards, the entries that slide down
    // have already been looked at.
    for (size_t index = obstacles.size(); index-- > 0;)
        if (!obstacles[index]->isNearABody)
            Dismiss(*obstacles[index]);
}

void Dynamics::Solve() {
    // Owns the constraints for this step alone. The world only borrows them, so they are removed
    // from it before the vector goes.
    std::vector<std::unique_ptr<btTypedConstraint>> constraints;
    for (Restraint* restraint : restraints)
        if (auto constraint = restraint->Constrain())
            solver->world.addConstraint(constraints.emplace_back(std::move(constraint)).get());

    ChooseObstacles();
    // With 0 substeps Bullet advances by exactly the time given, without saving up or
    // interpolating any of it.
    solver->world.stepSimulation(Clock::physicsStep, 0);
    for (const auto& constraint : constraints)
        solver->world.removeConstraint(constraint.get());
}

void Dynamics::Step() {
    Space::Current().Refresh();
    for (Body* body : bodies)
        body->Prepare();
    Solve();
    contacts.FindChanges(solver->dispatcher);
    for (Body* body : bodies)
        body->Finish();
}

void Dynamics::ShowPoses(float stepShare) {
    // Done before the flag is raised, so that changes made by others are read as such and not
    // taken for the movement of bodies.
    Space::Current().Refresh();
    showingPoses = true;
    for (Body* body : bodies)
        body->ShowPose(stepShare);
    showingPoses = false;
}

bool Dynamics::ShapesOverlap(const Occupant& a, const Occupant& b) {
    // These two never join the world, so neither the pair filter nor the layers have a say in the
    // test.
    btCollisionObject first, second;
    Represent(a, first);
    Represent(b, second);
    AnyContact contact;
    solver->world.contactPairTest(&first, &second, contact);
    return contact.found;
}

} // namespace engine
