/*
 * Fits overlay canvases to the screen, orders nested ones and works out the shape of masks.
 * Running canvases add themselves to a shared list when enabled and leave it when disabled.
 * FitScreen sizes an outermost overlay in units, taking the scale from an enabled CanvasScaler,
 * and places it in pixels.
 */
#include "engine/ui/canvas.h"

#include "engine/input/input.h"

namespace engine {
namespace {

PerRun<std::vector<Ref<Canvas>>> runningCanvases;

// A corner takes no more than half the shorter side: 30 in an area of 100 by 40 becomes 20.
float RadiusWithin(Rect area, float radius) {
    return std::max(0.0f, std::min({radius, area.Size().x / 2, area.Size().y / 2}));
}

} // namespace

const std::vector<Ref<Canvas>>& Canvas::All() {
    return *runningCanvases;
}

Canvas& Canvas::Outermost() {
    Canvas* outer = Outer();
    return outer ? outer->Outermost() : *this;
}

int Canvas::Order() const {
    const Canvas* outer = Outer();
    // An inner canvas with 1 inside an outer one with 5 gets 5.
    return outer ? std::max(sortOrder, outer->Order()) : sortOrder;
}

void Canvas::FitScreen() {
    if (inWorld || Outer())
        return;

    const CanvasScaler* scaler = Get<CanvasScaler>();
    const float scale = scaler && scaler->IsEnabled() ? scaler->PixelsPerUnit() : 1;
    UiRect& rectangle = Object().GetOrAdd<UiRect>();
    rectangle.SetSize(Input::ScreenSize() / scale);

    const Vec3 position{Input::ScreenSize() * rectangle.Pivot(), 0};
    if (Pose().LocalScale() != Vec3(scale))
        Pose().SetLocalScale(Vec3(scale));
    if (Pose().Position() != position || Pose().Rotation() != noRotation)
        Pose().Place(position, noRotation);
}

void Canvas::OnAssembled() {
    if (Get<UiRect>())
        FitScreen();
}

void Canvas::OnEnable() {
    runningCanvases->push_back(this);
    FitScreen();
}

void Canvas::OnDisable() {
    std::erase(*runningCanvases, Ref(this));
}

Canvas* Canvas::Outer() const {
    return Object().Parent() ? Object().Parent()->FindAbove<Canvas>() : nullptr;
}

float CanvasScaler::PixelsPerUnit() const {
    const Vec2 ratio = Input::ScreenSize() / glm::max(referenceSize, 1.0f);
    // A screen of 1920 by 960 over 800 by 480 gives ratios 2.4 and 2; the smaller fits both sides
    // and leaves a canvas of 960 by 480.
    return std::min(ratio.x, ratio.y);
}

std::vector<Vec2> Mask::Outline() const {
    const Rect area = Ref(Get<UiRect>())->Area();
    const float radius = RadiusWithin(area, cornerRadius);
    const Rect centers{area.min + radius, area.max - radius};
    const int stepsPerCorner = radius > 0 ? 12 : 0;

    std::vector<Vec2> outline;
    float cornerStart = 0;
    for (Vec2 corner : {Vec2(1, 1), Vec2(0, 1), Vec2(0, 0), Vec2(1, 0)}) {
        for (int step = 0; step <= stepsPerCorner; ++step) {
            // A square mask has no steps, and the divisor of 1 then avoids 0 / 0.
            const float angle = glm::radians(cornerStart + 90.0f * step / std::max(stepsPerCorner, 1));
            outline.push_back(centers.At(corner) + radius * Vec2(std::cos(angle), std::sin(angle)));
        }
        cornerStart += 90;
    }
    return outline;
}

bool Mask::Contains(Vec2 worldPoint) const {
    const UiRect* rectangle = Get<UiRect>();
    if (!rectangle || !rectangle->Contains(worldPoint))
        return false;

    const Rect area = rectangle->Area();
    const float radius = RadiusWithin(area, cornerRadius);
    const Vec2 local = Pose().ToLocal({worldPoint, 0});
    // A point is inside if it lies within the radius of the inner rectangle. In an area from 0 to
    // 100 with radius 20, (5, 5) is clamped to (20, 20), 21.2 away and so outside, while (5, 50)
    // is only 15 away.
    return radius == 0 || glm::distance(local, glm::clamp(local, area.min + radius, area.max - radius)) <= radius;
}

} // namespace engine
