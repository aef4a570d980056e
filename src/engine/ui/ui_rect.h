#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/rect.h"

namespace engine {

/// The rectangle of a piece of user interface, anchored to that of its parent. Its pivot is where the object's
/// transform stands, so either may be moved; under an overlay canvas, world positions are pixels of the screen.
class UiRect final : public Component {
public:
    /// Of the pivot, from the anchor.
    Vec2 Position() const { return position; }
    void SetPosition(Vec2 anchored);
    /// The same, with the local z as a third value.
    Vec3 PositionWithDepth() const { return {Position(), Pose().LocalPosition().z}; }
    void SetPositionWithDepth(Vec3 anchored) {
        Pose().SetLocalPosition({Vec2(Pose().LocalPosition()), anchored.z});
        SetPosition(anchored);
    }

    /// The real width and height.
    Vec2 Size() const;
    /// Keeps the anchor and the pivot.
    void SetSize(Vec2 real);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }
    /// How much larger it is than its anchor; the real size, unless it stretches.
    Vec2 SizeOverAnchor() const { return size; }
    void SetSizeOverAnchor(Vec2 extra);

    /// These keep the anchored position and the size over the anchor, so the rectangle moves.
    void SetAnchor(Anchor newAnchor);
    const Anchor& GetAnchor() const { return anchor; }
    Vec2 Pivot() const;
    void SetPivot(Vec2 share);
    /// Stretches over the whole parent.
    void FillParent();

    /// In the object's own space.
    Rect Area() const;
    /// The upright rectangle around its corners, in the space of another transform, or else in the world.
    Rect Bounds(const Transform* space = nullptr) const;
    /// False at scale 0.
    bool Contains(Vec2 worldPoint) const;
    /// None when the parent has no rectangle, which then counts as a point.
    UiRect* Parent() const;

private:
    void OnAssembled() override;
    void OnCreate() override;
    void OnReparented(Keep keep) override;
    void OnMoved() override;

    void TakeMargins();
    /// A rectangle that code has added starts where its transform stands.
    void Settle();
    void Follow(Rect newParentArea);
    Rect AreaOfParent() const;
    /// Where the anchored position counts from, in the parent's space.
    Vec2 Origin() const;
    void PlaceTransform();
    /// After a change that may have changed the area: the children follow.
    void Reshape();

    Anchor anchor;
    Vec2 position{0};
    Vec2 size{0};
    /// Where content gives none it is the anchor's own spot, so that a top-left rectangle hangs by its top left corner.
    std::optional<Spot> pivot;
    /// For content: sets position and size along the axes that stretch.
    std::optional<Edges> margins;

    Rect parentArea;
    /// The local position that `position` stands for.
    Vec2 placedAt{0};
    bool isPlaced = false;

    DESCRIBE(UiRect, Component, anchor, position, size, pivot, margins, Size)
};

} // namespace engine
