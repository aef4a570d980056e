/*
 * Keeps a list of anchors that mark places in the interface, and opens windows under one of them.
 * OpenWindow gets its parent from GetFWindow, which tries a listed anchor, then an object of a
 * fixed name, then the first canvas that is not in the world.
 */
#include "foundation/ui/final_position.h"

#include "engine/ui/canvas.h"

using namespace engine;

void FinalPosition::AddToList(FinalPosition& target) {
    // Adding an anchor again neither doubles it nor moves it to the end.
    if (std::ranges::count(*positionList, Ref(&target)) == 0)
        positionList->push_back(&target);
}

void FinalPosition::RemoveFromList(FinalPosition& target) {
    std::erase(*positionList, Ref(&target));
}

FinalPosition* FinalPosition::GetFinalPosition(PositionType positionType) {
    // Searched from the back, so the anchor added last wins; references that have become empty are
    // passed over.
    for (auto anchor = positionList->rbegin(); anchor != positionList->rend(); ++anchor)
        if (*anchor && (*anchor)->positionType == positionType)
            return anchor->Get();
    return nullptr;
}

Transform* FinalPosition::GetFWindow() {
    if (const FinalPosition* anchor = GetFinalPosition(PositionType::FWindow))
        return &anchor->Pose();
    if (const SceneObject* named = FindObject("FWindow"))
        return &named->Pose();
    for (const Canvas* canvas : FindAll<Canvas>())
        if (!canvas->inWorld)
            return &canvas->Pose();
    return nullptr;
}

SceneObject& FinalPosition::OpenWindow(std::string_view templatePath) {
    const Transform* parent = GetFWindow();
    const Ref<SceneObject> window = Instantiate(templatePath, {.parent = parent ? &parent->Object() : nullptr});
    window->Pose().SetLocalScale(Vec3(1));
    window->GetOrAdd<UiRect>().SetPosition(Vec2(0));
    return *window;
}
