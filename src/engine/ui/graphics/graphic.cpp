/*
 * Keeps the list of enabled graphics, which each one joins in OnEnable and leaves in OnDisable.
 */
#include "engine/ui/graphics/graphic.h"

namespace engine {
namespace {

PerRun<std::vector<Ref<Graphic>>> runningGraphics;

} // namespace

const std::vector<Ref<Graphic>>& Graphic::All() {
    return *runningGraphics;
}

// Found or added at the first call, then kept for later ones.
UiRect& Graphic::Rectangle() const {
    if (!rectangle)
        rectangle = &Object().GetOrAdd<UiRect>();
    return *rectangle;
}

void Graphic::OnEnable() {
    Rectangle();
    runningGraphics->push_back(this);
}

void Graphic::OnDisable() {
    std::erase(*runningGraphics, Ref(this));
}

} // namespace engine
