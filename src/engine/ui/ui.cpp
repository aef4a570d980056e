/*
 * Answers what a pointer meets at a pixel, where a press would reach a given object, and which
 * texts can be seen. The search for a click point tries pixels through the same hit test that
 * ObjectAt offers, so both agree on what covers what. Each hit test goes through the whole list of
 * graphics. At the start of a frame the canvases are fitted before pointers and keys are
 * delivered, so that these meet the new layout.
 */
#include "engine/ui/ui.h"

#include "engine/input/input.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/overlay.h"
#include "engine/ui/pointers/key_fingers.h"
#include "engine/ui/pointers/pointer_router.h"
#include "engine/ui/stacking.h"

namespace engine {
namespace {

/// The part of a graphic's bounds that the screen and the masks leave.
Rect BoundsInView(const Graphic& graphic) {
    // Masks cut by their upright bounds here, so for a turned mask the result may be too large.
    // Stops asks the mask itself about the exact point.
    Rect bounds = graphic.Rectangle().Bounds().Overlap({Vec2(0), Input::ScreenSize()});
    for (const Mask* mask : MasksOver(graphic.Object()))
        if (const UiRect* window = mask->Get<UiRect>())
            bounds = bounds.Overlap(window->Bounds());
    return bounds;
}

bool Stops(const Graphic& graphic, Vec2 point) {
    return graphic.takesPointer && graphic.Rectangle().Contains(point) &&
           GroupEffectOn(&graphic.Object()).takesPointer &&
           std::ranges::all_of(MasksOver(graphic.Object()), [=](const Mask* mask) { return mask->Contains(point); });
}

/// Whether a press at the point rises to the control, and is not taken on the way, nor by the overlay pass above all.
bool Reaches(Vec2 point, const SceneObject& control) {
    if (Overlay::TakesPressAt(point))
        return false;
    const SceneObject* hit = Ui::ObjectAt(point);
    if (!hit || !GroupEffectOn(hit).interactable)
        return false;
    // The nearest handler on the way up takes the press, so a button inside the control hides the
    // control at that point.
    while (hit && hit != &control && !hit->Get<ClickHandler>() && !hit->Get<PressHandler>())
        hit = hit->Parent();
    return hit == &control;
}

std::optional<Vec2> PointThatReaches(Rect bounds, const SceneObject& control) {
    // The middle is tried first, then points further out and near the edges, up to 25 in all, so
    // that a partly covered control can still be found.
    constexpr std::array shares{0.5f, 0.3f, 0.7f, 0.05f, 0.95f};
    for (float y : shares)
        for (float x : shares)
            if (Reaches(bounds.At({x, y}), control))
                return bounds.At({x, y});
    return std::nullopt;
}

bool CanBeSeen(const Label& label) {
    constexpr float faintest = 0.01f;
    const Vec3 scale = label.Pose().Scale();
    // Opacities multiply: a label at 0.05 in a group at 0.1 comes to 0.005 and counts as hidden. A
    // zero scale on either axis leaves no surface.
    return scale.x * scale.y != 0 && label.color.a * GroupEffectOn(&label.Object()).alpha > faintest &&
           !BoundsInView(label).IsInsideOut();
}

} // namespace

SceneObject* Ui::ObjectAt(Vec2 point) {
    if (!Rect{Vec2(0), Input::ScreenSize()}.Contains(point))
        return nullptr;

    SceneObject* front = nullptr;
    std::optional<Depth> frontDepth;
    for (Ref<Graphic> graphic : Graphic::All()) {
        if (!Stops(*graphic, point))
            continue;
        // An empty optional is less than any depth, so graphics without a depth never win and the
        // first one with a depth does. At equal depth the earlier one stays.
        if (std::optional<Depth> depth = DepthOnScreen(graphic->Object()); depth > frontDepth) {
            front = &graphic->Object();
            frontDepth = std::move(depth);
        }
    }
    return front;
}

std::optional<Vec2> Ui::ClickPoint(SceneObject& control) {
    // An object without a Control component has no lock, and only needs to be active.
    const Control* lock = control.Get<Control>();
    if (!control.IsActive() || (lock && !(lock->IsRunning() && lock->interactable)))
        return std::nullopt;

    for (const Graphic* graphic : control.FindAllBelow<Graphic>()) {
        const Rect bounds = BoundsInView(*graphic);
        if (graphic->takesPointer && bounds.Size().x > 0 && bounds.Size().y > 0)
            if (const std::optional<Vec2> point = PointThatReaches(bounds, control))
                return point;
    }
    return std::nullopt;
}

std::vector<std::string> Ui::VisibleTexts() {
    // Sorted by rising depth, which is back to front. Several labels may share a depth, so a plain
    // map would lose texts.
    std::multimap<Depth, std::string> byDepth;
    for (Ref<Graphic> graphic : Graphic::All()) {
        const Label* label = dynamic_cast<Label*>(graphic.Get());
        if (label && !label->text.empty() && CanBeSeen(*label))
            if (const std::optional<Depth> depth = DepthOnScreen(label->Object()))
                byDepth.emplace(*depth, label->PlainText());
    }

    std::vector<std::string> texts;
    for (auto& entry : byDepth)
        texts.push_back(std::move(entry.second));
    // The overlay pass lies above the canvases, so its labels come last.
    for (const OverlayControl& control : Overlay::Controls())
        texts.push_back(control.label);
    return texts;
}

void Ui::BeginFrame() {
    for (Ref<Canvas> canvas : Canvas::All())
        canvas->FitScreen();
    PointerRouter::DeliverFrame();
    KeyFinger::WorkAll();
}

} // namespace engine
