/*
 * Turns Bullet's contact points into collisions that begin once and last while the two colliders
 * stay close. After a step, FindChanges marks all known contacts as old, reads the manifolds,
 * drops the pairs no longer found and wakes touching bodies. SendEvents later tells both sides of
 * each new contact. The list carries over between steps, which is how a lasting contact is told
 * from a new one.
 */
#include "engine/physics/simulation/contact_watch.h"

#include "engine/scene/running/hooks.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace engine {
namespace {

Collider& ColliderOf(const btCollisionObject& object, int part) {
    // A body's part number indexes Solids, which has the order of the compound's children; an
    // obstacle points straight at its Occupant.
    const Body* body = BodyOf(object);
    return (body ? body->Solids()[part] : static_cast<Occupant*>(object.getUserPointer()))->collider;
}

Vec3 VelocityOf(const Body* body) {
    return body ? FromBullet(body->VelocityBeforeStep()) : Vec3(0);
}

void Tell(Collider& collider, const Collision& collision) {
    if (collider.IsDestroyed())
        return;
    // Looked up before the first hook runs, since that hook may change the hierarchy.
    RigidBody* body = collider.Body();
    Hooks::Collide(collider.Object(), collision);
    // A collider on the body's own object has already been told.
    if (body && !body->IsDestroyed() && &body->Object() != &collider.Object())
        Hooks::Collide(body->Object(), collision);
}

} // namespace

Body* BodyOf(const btCollisionObject& object) {
    return btRigidBody::upcast(&object) ? static_cast<Body*>(object.getUserPointer()) : nullptr;
}

ContactWatch::Contact* ContactWatch::Find(const Collider& a, const Collider& b) {
    const auto found = std::ranges::find_if(contacts, [&](const Contact& contact) {
        // The pair matches either way round, as Bullet may swap the two: ids 7 and 3 find a
        // contact stored as 3 and 7.
        return std::minmax({contact.first.Id(), contact.second.Id()}) == std::minmax({a.Id(), b.Id()});
    });
    return found == contacts.end() ? nullptr : &*found;
}

void ContactWatch::Read(const btPersistentManifold& manifold) {
    Body* firstBody = BodyOf(*manifold.getBody0());
    Body* secondBody = BodyOf(*manifold.getBody1());
    for (int index = 0; index < manifold.getNumContacts(); ++index) {
        const btManifoldPoint& point = manifold.getContactPoint(index);
        Collider& first = ColliderOf(*manifold.getBody0(), point.m_index0);
        Collider& second = ColliderOf(*manifold.getBody1(), point.m_index1);

        // A point that is merely close keeps a contact alive, so that a scrape is one collision; it begins none.
        const bool presses = point.getDistance() <= 0 || point.getAppliedImpulse() > 0;
        Contact* contact = Find(first, second);
        if (!contact && !presses)
            continue;
        if (!contact)
            contact = &contacts.emplace_back(Contact{&first, &second, VelocityOf(secondBody) - VelocityOf(firstBody)});

        contact->lasts = true;
        // Points are gathered just in the step in which the contact begins, for its event.
        if (contact->isNew)
            contact->points.push_back(FromBullet(point.getPositionWorldOnB()));
        // Both sides need a body, so resting on an obstacle does not wake a sleeper.
        if (presses && firstBody && secondBody)
            touched.insert(touched.end(), {firstBody, secondBody});
    }
}

void ContactWatch::FindChanges(btDispatcher& dispatcher) {
    for (Contact& contact : contacts)
        contact.lasts = contact.isNew = false;
    for (int index = 0; index < dispatcher.getNumManifolds(); ++index)
        Read(*dispatcher.getManifoldByIndexInternal(index));
    std::erase_if(contacts, [](const Contact& contact) { return !contact.lasts; });

    // Waking a sleeper withdraws it from the dynamics and drops its contacts, so it has to wait
    // until the manifolds have been read. Duplicates do no harm, as a second call changes nothing.
    for (Body* body : touched)
        body->SetAsleep(false);
    touched.clear();
}

void ContactWatch::SendEvents() {
    for (const Contact& contact : contacts) {
        Collider* first = contact.first.Get();
        Collider* second = contact.second.Get();
        // Checked for each contact in turn, because the hooks of an earlier one may have destroyed
        // or disabled a collider.
        if (!contact.isNew || !first || !second || !first->IsRunning() || !second->IsRunning())
            continue;

        // Both views are made before either side is told, so the first hook cannot alter what the
        // second receives. If the first moves at 10 and the second at 4 along an axis, the first
        // sees -6 and the second 6.
        const Collision seenByFirst{*second, second->Body(), contact.velocityOfSecond, contact.points};
        const Collision seenBySecond{*first, first->Body(), -contact.velocityOfSecond, contact.points};
        Tell(*first, seenByFirst);
        Tell(*second, seenBySecond);
    }
}

} // namespace engine
