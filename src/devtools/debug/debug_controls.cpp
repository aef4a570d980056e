#include "devtools/debug/debug_controls.h"

#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphics/overlay.h"
#include "platform/os/os_services.h"

#include <cmath>

using namespace engine;
using Kind = OverlayEvent::Kind;

void Snow::ShowOnly(SceneObject* effect) {
    for (SceneObject* each : {Blizzard.Get(), FastSnow.Get(), FluffySnow.Get()}) {
        if (!each)
            continue;
        // An effect's visuals may be its children, so they go on and off with it.
        for (SceneObject* child : each->Children())
            child->SetActive(each == effect);
        each->SetActive(each == effect);
    }
}

void Snow::OnOverlay(Overlay& overlay) {
    if (overlay.Button("Blizzard"))
        ShowOnly(Blizzard.Get());
    if (overlay.Button("FastSnow"))
        ShowOnly(FastSnow.Get());
    if (overlay.Button("FluffySnow"))
        ShowOnly(FluffySnow.Get());
    if (overlay.Button("Close"))
        ShowOnly(nullptr);
}

void CameraRotation::Apply() {
    Pose().SetLocalRotation(FromAngles({Y, X, 0}));
}

void CameraRotation::OnOverlay(Overlay& overlay) {
    const OverlayEvent& event = overlay.Event();
    if (event.kind == Kind::Drag) {
        X = std::fmod(X + Speed * event.delta.x + 360, 360.0f);
        Y = std::clamp(Y + Speed * event.delta.y, MinY, MaxY);
    } else if (event.kind == Kind::Wheel) {
        Transform& transform = Pose();
        transform.SetLocalScale(transform.LocalScale() * std::pow(0.99f, -event.delta.y));
    }
    // After every call, so that whatever else turns the object, the drag's angles hold.
    Apply();
}

void Wireframe::OnFirstFrame() {
    if (platform::Os().GraphicsShaderLevel() < requiredShaderLevel)
        Object().SetActive(false);
}

bool Wireframe::IsShown() const {
    const MeshRenderer* own = Object().Get<MeshRenderer>();
    return own && own->IsEnabled();
}

void Wireframe::SetShown(bool shown) {
    for (MeshRenderer* renderer : Object().FindAllBelow<MeshRenderer>())
        renderer->SetEnabled(shown);
}

void Wireframe::OnOverlay(Overlay& overlay) {
    // Ten pixels above the bottom edge, where the default layout of buttons never reaches.
    const Rect area{{10, 10}, {190, 26}};
    const bool shown = IsShown();
    if (const bool wanted = overlay.Toggle(area, shown, "Wireframe"); wanted != shown)
        SetShown(wanted);
}
