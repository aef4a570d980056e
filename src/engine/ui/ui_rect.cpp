/*
 * Keeps a rectangle, given by anchors, pivot, position and size, in step with its transform and
 * its parent. Setters settle the rectangle first, then change a field and place the transform.
 * Changes of shape also go down to the child rectangles, since each holds a copy of its parent's
 * area. Moves made on the transform itself come back through OnMoved and are turned into a
 * position.
 */
#include "engine/ui/ui_rect.h"

namespace engine {

void UiRect::SetPosition(Vec2 anchored) {
    Settle();
    position = anchored;
    // The area is measured from the pivot, so a move leaves it unchanged and the children need no
    // word of it.
    PlaceTransform();
}

Vec2 UiRect::Size() const {
    // The stored size is what is added to the stretch: with 10 over anchors 0.25 to 0.75 in a
    // parent 200 wide, the width is 110.
    return size + parentArea.Size() * (anchor.max - anchor.min);
}

void UiRect::SetSize(Vec2 real) {
    Settle();
    SetSizeOverAnchor(real - parentArea.Size() * (anchor.max - anchor.min));
}

void UiRect::SetSizeOverAnchor(Vec2 extra) {
    Settle();
    if (std::exchange(size, extra) != extra)
        Reshape();
}

void UiRect::SetAnchor(Anchor newAnchor) {
    Settle();
    anchor = newAnchor;
    Reshape();
}

Vec2 UiRect::Pivot() const {
    return pivot ? pivot->share : (anchor.min + anchor.max) / 2.0f;
}

void UiRect::SetPivot(Vec2 share) {
    Settle();
    pivot = {share};
    Reshape();
}

void UiRect::FillParent() {
    Settle();
    position = size = Vec2(0);
    SetAnchor({{0, 0}, {1, 1}});
}

Rect UiRect::Area() const {
    const Vec2 real = Size();
    // The pivot is the zero point: a width of 100 with a pivot of 0.25 runs from -25 to 75.
    return {-Pivot() * real, (1.0f - Pivot()) * real};
}

Rect UiRect::Bounds(const Transform* space) const {
    const Rect area = Area();
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (Vec2 share : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        const Vec3 world = Pose().ToWorld({area.At(share), 0});
        const Vec2 corner = space ? space->ToLocal(world) : world;
        bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    }
    return bounds;
}

bool UiRect::Contains(Vec2 worldPoint) const {
    const Mat4& matrix = Pose().Matrix();
    const glm::mat2 axes{Vec2(matrix[0]), Vec2(matrix[1])};
    // Undoes the transform in the plane, ignoring depth. A rectangle flattened to a line has no
    // inverse and contains nothing.
    return glm::determinant(axes) != 0 && Area().Contains(glm::inverse(axes) * (worldPoint - Vec2(matrix[3])));
}

UiRect* UiRect::Parent() const {
    return Object().Parent() ? Object().Parent()->Get<UiRect>() : nullptr;
}

void UiRect::OnAssembled() {
    // From here on the pivot is fixed, and no longer follows the middle of the anchors when they
    // change. TakeMargins needs it too.
    pivot = {Pivot()};
    TakeMargins();
    parentArea = AreaOfParent();
    isPlaced = true;
    PlaceTransform();
    WatchMoves();
}

void UiRect::OnCreate() {
    Settle();
}

void UiRect::OnReparented(Keep keep) {
    if (!isPlaced)
        return;

    // One that had no parent to stretch over has no size worth keeping.
    const bool keepsSize = keep == Keep::World && parentArea != Rect{};
    const Vec2 oldSize = Size();
    parentArea = AreaOfParent();
    // Makes up for the new stretch: with a size of 20, filling a parent that goes from 100 to 300
    // wide, the size becomes -180 and the width stays 120.
    if (keepsSize)
        size += oldSize - Size();
    if (keep == Keep::World)
        position = Vec2(Pose().LocalPosition()) - Origin();
    Reshape();
}

void UiRect::OnMoved() {
    const Vec2 local = Pose().LocalPosition();
    // PlaceTransform notes its target before it moves the transform, so its own moves are not
    // taken for outside ones.
    if (std::exchange(placedAt, local) != local)
        position = local - Origin();
}

void UiRect::TakeMargins() {
    if (!margins)
        return;
    // An empty parent leaves just the margins' own share, to which Size later adds the stretch.
    // Axes that do not stretch keep their size and position.
    const Rect inside = margins->Inside({});
    for (int axis : {0, 1}) {
        if (anchor.min[axis] != anchor.max[axis]) {
            size[axis] = inside.Size()[axis];
            position[axis] = inside.At(Pivot())[axis];
        }
    }
    margins.reset();
}

void UiRect::Settle() {
    if (isPlaced)
        return;
    // For a rectangle used before it was assembled: the position is read from where the transform
    // stands. Origin depends on the parent's area, so that comes first.
    parentArea = AreaOfParent();
    position = Vec2(Pose().LocalPosition()) - Origin();
    OnAssembled();
}

void UiRect::Follow(Rect newParentArea) {
    // One not yet placed reads the area itself when it settles. An unchanged area ends the
    // descent.
    if (isPlaced && std::exchange(parentArea, newParentArea) != newParentArea)
        Reshape();
}

Rect UiRect::AreaOfParent() const {
    const UiRect* parent = Parent();
    return parent ? parent->Area() : Rect{};
}

Vec2 UiRect::Origin() const {
    return parentArea.At(glm::mix(anchor.min, anchor.max, Pivot()));
}

void UiRect::PlaceTransform() {
    placedAt = Origin() + position;
    const Vec3 local = Pose().LocalPosition();
    if (Vec2(local) != placedAt)
        Pose().SetLocalPosition({placedAt, local.z});
}

void UiRect::Reshape() {
    PlaceTransform();
    const Rect area = Area();
    // Only direct children with a rectangle are told, so an object without one stops the change
    // from going further down.
    for (SceneObject* child : Object().Children())
        if (UiRect* rectangle = child->Get<UiRect>())
            rectangle->Follow(area);
}

} // namespace engine
