/*
 * Rebuilds the draw lists from the scene. Canvases with a depth on the screen share one list,
 * filled from back to front; the others each get a list in their own space, with a matrix that
 * places it in the world. Within a canvas, parents are drawn before their children, and the brush
 * and the view are passed by value, so tint, clipping and scaling reach the objects below but not
 * the siblings.
 */
#include "engine/scene/running/hooks.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/graphics/brush.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/overlay.h"
#include "engine/ui/stacking.h"
#include "engine/ui/ui.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

/// Pixels of lettering to a unit of a canvas in the world, whose size on the screen keeps changing.
constexpr float worldResolution = 2;

Mat4 ScalingAbout(Vec3 center, float scale) {
    // The matrices apply from right to left: center to the origin, scale, and back. At scale 0.9
    // about x = 100, a point at 110 goes to 109.
    return glm::translate(glm::scale(glm::translate(Mat4(1), center), Vec3(scale)), -center);
}

/// `view` leads from the world to the space of the draw list.
void DrawTree(SceneObject& object, Brush brush, Mat4 view) {
    if (const CanvasGroup* group = RunningOn<CanvasGroup>(object))
        brush.tint.a *= Saturate(group->alpha);
    if (const Control* control = RunningOn<Control>(object)) {
        const Control::Look look = control->CurrentLook();
        const UiRect* rectangle = object.Get<UiRect>();
        brush.tint *= look.tint.ToVec4();
        // The view starts in the world, so the center is given in world space. Changing the view
        // rather than the placement alone makes the children scale along.
        if (rectangle && look.scale != 1)
            view *= ScalingAbout(object.Pose().ToWorld({rectangle->Area().Center(), 0}), look.scale);
    }
    brush.placement = view * object.Pose().Matrix();
    if (brush.ShowsNothing())
        return;

    for (const Graphic* graphic : object.GetAll<Graphic>())
        if (graphic->IsRunning())
            Guarded(graphic, [&] { graphic->Draw(brush); });
    // Clipping starts after the object's own graphics, so a mask cuts only what is below it, as in
    // MasksOver.
    if (const Mask* mask = RunningOn<Mask>(object))
        Guarded(mask, [&] { brush.ClipTo(mask->Outline()); });
    // A child with its own canvas gets its turn from Ui::Draw, and would be drawn twice if it were
    // followed here.
    for (SceneObject* child : object.Children())
        if (child->IsActive() && !child->Get<Canvas>())
            DrawTree(*child, brush, view);
}

void DrawCanvas(Canvas& canvas, Brush brush, const Mat4& view) {
    // A nested canvas is not reached through its parents, so their groups are gathered here. The
    // walk starts at the parent because DrawTree applies the canvas's own group.
    brush.tint.a = GroupEffectOn(canvas.Object().Parent()).alpha;
    DrawTree(canvas.Object(), brush, view);
}

void DrawInWorld(Canvas& canvas, UiDrawing& drawing) {
    const Mat4& toWorld = canvas.Pose().Matrix();
    // A flattened canvas has no inverse matrix, which the view below needs.
    if (glm::determinant(toWorld) == 0)
        return;
    Brush brush(drawing.world.emplace_back(PlacedDrawList{toWorld, canvas.Object().Layer()}).list);
    brush.resolution = worldResolution;
    DrawCanvas(canvas, brush, glm::inverse(toWorld));
}

} // namespace

void Ui::Draw(UiDrawing& drawing) {
    drawing.screen.Clear();
    drawing.world.clear();

    std::map<Depth, Ref<Canvas>> onScreen;
    for (Ref<Canvas> canvas : Canvas::All()) {
        canvas->FitScreen();
        if (const std::optional<Depth> depth = DepthOnScreen(canvas->Object()))
            onScreen[*depth] = canvas;
        else
            DrawInWorld(*canvas, drawing);
    }
    for (const auto& entry : onScreen)
        DrawCanvas(*entry.second, Brush(drawing.screen), Mat4(1));

    Overlay overlay(drawing.screen);
    Hooks::DrawOverlay(overlay);
}

} // namespace engine
