/*
 * Keeps the bounds of colliders in trees, one for each layer and kind, and answers volume and ray
 * queries from them. A changed collider only joins a waiting list; the next search or refresh
 * reads its transform, shape and body again and moves its leaf. Searches first go by the loose
 * volumes in the tree, then by each collider's exact bounds or shape.
 */
#include "engine/physics/simulation/space.h"

#include "engine/core/resources.h"
#include "engine/physics/simulation/dynamics.h"
#include "engine/physics/simulation/trigger_watch.h"

#include <bit>

namespace engine {
namespace {

/// Metres that a collider may move before its leaf is sorted into the tree again.
constexpr float leafSlack = 1;
/// A tree that has grown by so many leaves is rebuilt, because a town inserted street by street makes it lopsided.
constexpr int rebuildAfterLeaves = 64;
// A smaller difference in scale keeps the shape, so rounding does not rebuild it.
constexpr float sameScale = 1e-4f;

btDbvtVolume BoundsOf(const Shape& shape, const btTransform& pose) {
    // Gives the upright box around a turned one: half sizes of 2, 1, 1 turned a quarter about the
    // y axis become 1, 1, 2.
    return btDbvtVolume::FromCE(pose.getOrigin(), pose.getBasis().absolute() * shape.halfSize);
}

} // namespace

Space::Space() {
    const Node& project = Resources::Load<DataFile>("project")->root;
    for (const Node& others : project["layersThatMeet"].Entries()) {
        const int layer = Layers::Named(others.Key());
        if (layer < 0)
            others.FailUnknown("layer", others.Key(), Layers::Names());
        for (const Node& otherName : others.Items()) {
            const int other = Layers::Require(otherName);
            // Written both ways, so naming a pair once is enough: if layer 2 lists layer 5, layer
            // 2 gets bit 5 and layer 5 gets bit 2.
            meeting[layer].bits |= 1u << other;
            meeting[other].bits |= 1u << layer;
        }
    }
}

Space& Space::Current() {
    static PerRun<Space> space;
    return *space;
}

Space::Tree& Space::TreeOf(const Occupant& occupant) {
    return TreeOf(occupant.layer, occupant.isTrigger ? Kind::Trigger : Kind::Solid);
}

void Space::MarkStale(Occupant& occupant) {
    // The flag keeps an occupant from being listed twice.
    if (!std::exchange(occupant.isStale, true))
        stale.push_back(&occupant);
}

void Space::MarkStaleBelow(SceneObject& object) {
    for (Collider* collider : object.FindAllBelow<Collider>())
        if (collider->occupant)
            MarkStale(*collider->occupant);
}

void Space::Refresh() {
    for (Occupant* occupant : stale)
        Read(*occupant);
    stale.clear();
}

void Space::Read(Occupant& occupant) {
    const Transform& transform = occupant.collider.Pose();
    RigidBody* owner = occupant.collider.Body();
    Body* body = owner ? &owner->Simulated() : nullptr;
    // A new occupant has scale 0, so its first reading counts as resized and makes its shape.
    const bool resized = glm::distance(transform.Scale(), occupant.scale) > sameScale;
    // Must be cleared before Remove is called below, which would otherwise erase from the list
    // that Refresh is walking.
    occupant.isStale = false;

    // Comes before the shape is replaced, so that the body lets go of the old one first.
    if (occupant.body && (resized || occupant.body != body))
        occupant.body->Detach(occupant);
    // The obstacle borrows the shape and has the old pose. Dynamics admits a new one if a moving
    // body is still near.
    Dynamics::Current().Dismiss(occupant);
    if (resized) {
        occupant.scale = transform.Scale();
        occupant.shape = occupant.scale == Vec3(0) ? nullptr : occupant.collider.MakeShape(occupant.scale);
    }
    if (!occupant.shape) {
        Remove(occupant);
        return;
    }

    const btTransform toMiddle = Shift(occupant.shape->middle);
    if (!body) {
        Move(occupant, ToBullet(transform) * toMiddle);
        return;
    }
    // On the body's own object the two transforms cancel out, which leaves only the shift to the
    // middle.
    const bool sharesObject = &owner->Pose() == &transform;
    body->Attach(occupant,
                 sharesObject ? toMiddle : ToBullet(owner->Pose()).inverseTimes(ToBullet(transform)) * toMiddle);
    Move(occupant, body->Pose() * occupant.poseOnBody);
}

void Space::Move(Occupant& occupant, const btTransform& pose) {
    occupant.pose = pose;
    occupant.bounds = BoundsOf(*occupant.shape, pose);
    TriggerWatch::Current().NoteMoved(occupant);

    Tree& tree = TreeOf(occupant);
    // Bullet widens the volume passed to update, so it gets a copy and the occupant's bounds stay
    // exact.
    if (btDbvtVolume roomy = occupant.bounds; occupant.leaf) {
        tree.leaves.update(occupant.leaf, roomy, leafSlack);
    } else {
        occupant.leaf = tree.leaves.insert(occupant.bounds, &occupant);
        ++tree.unsortedLeaves;
        layersInUse.bits |= 1u << occupant.layer;
    }
}

// Clears out every list and tree that points to the occupant. It may be called for one that is not
// in the tree, and Read can bring the occupant back later.
void Space::Remove(Occupant& occupant) {
    if (std::exchange(occupant.isStale, false))
        std::erase(stale, &occupant);
    if (occupant.leaf)
        TreeOf(occupant).leaves.remove(std::exchange(occupant.leaf, nullptr));
    if (occupant.body)
        occupant.body->Detach(occupant);
    Dynamics::Current().Dismiss(occupant);
    TriggerWatch::Current().Forget(occupant);
}

template <class Reaches, class Visit>
void Space::Search(LayerMask layers, Kind kind, Reaches reaches, Visit visit) {
    Refresh();
    // Each round takes the lowest bit left and then clears it: bits 1010 visit layer 1, then layer
    // 3.
    for (uint32_t left = layers.bits & layersInUse.bits; left; left &= left - 1) {
        Tree& tree = TreeOf(std::countr_zero(left), kind);
        if (tree.unsortedLeaves > rebuildAfterLeaves) {
            tree.leaves.optimizeTopDown(4);
            tree.unsortedLeaves = 0;
        }
        if (tree.leaves.m_root)
            branches.push_back(tree.leaves.m_root);
    }

    // The stack is a member and is shared by all searches, so neither callback may start another
    // search.
    while (!branches.empty()) {
        const btDbvtNode* node = branches.back();
        branches.pop_back();
        if (!reaches(node->volume))
            continue;
        if (node->isleaf()) {
            visit(*static_cast<Occupant*>(node->data));
        } else {
            branches.push_back(node->childs[0]);
            branches.push_back(node->childs[1]);
        }
    }
}

void Space::Collect(const btDbvtVolume& volume, LayerMask layers, Kind kind, std::vector<Occupant*>& found) {
    const auto reaches = [&](const btDbvtVolume& other) { return Intersect(volume, other); };
    Search(layers, kind, reaches, [&](Occupant& occupant) {
        // A leaf's volume can be up to the slack wider than the collider, so the exact bounds are
        // asked as well.
        if (reaches(occupant.bounds))
            found.push_back(&occupant);
    });
}

void Space::Cast(Vec3 origin, Vec3 direction, float length, LayerMask layers, Kind kind, std::vector<RayHit>& hits) {
    // A direction of 0 along an axis would give infinity, and infinity times 0 is not a number.
    // Clamped, the product stays 0.
    const Vec3 perMetre = glm::clamp(1.0f / direction, -BT_LARGE_FLOAT, BT_LARGE_FLOAT);
    const auto reaches = [&](const btDbvtVolume& volume) {
        // The skin keeps a ray from slipping between the bounds of two colliders that share an edge.
        constexpr float skin = 0.001f;
        const Vec3 toLeast = (FromBullet(volume.Mins()) - origin - skin) * perMetre;
        const Vec3 toMost = (FromBullet(volume.Maxs()) - origin + skin) * perMetre;
        const Vec3 enters = glm::min(toLeast, toMost), leaves = glm::max(toLeast, toMost);
        // The ray meets the volume if it enters the last pair of sides before it leaves the first.
        // Sides at 2 and 4 metres are met by a length of 10 but not by a length of 1.
        return std::max({enters.x, enters.y, enters.z, 0.0f}) <= std::min({leaves.x, leaves.y, leaves.z, length});
    };
    Search(layers, kind, reaches, [&](Occupant& occupant) {
        const btMatrix3x3& turn = occupant.pose.getBasis();
        // Multiplying from the left by the turn undoes it. Turning keeps lengths, so the distance
        // found in the shape's frame holds in the world. Hits are appended in the order of the
        // tree, not by distance.
        if (auto hit =
                occupant.shape->Cast(occupant.pose.invXform(ToBullet(origin)), ToBullet(direction) * turn, length))
            hits.push_back({&occupant.collider, origin + direction * hit->distance, FromBullet(turn * hit->normal),
                            hit->distance});
    });
}

} // namespace engine
