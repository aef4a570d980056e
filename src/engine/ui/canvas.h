#pragma once

#include "engine/ui/ui_rect.h"

namespace engine {

/// Shows the graphics below it: over the whole screen, or as a sign in the world, which takes no input.
class Canvas final : public Component {
public:
    /// A higher one is in front; of equal ones, the later in the scene. Also for a canvas inside another.
    int sortOrder = 0;
    bool inWorld = false;

    /// The running ones, in no particular order.
    static const std::vector<Ref<Canvas>>& All();

    /// The outermost canvas around this one, or itself.
    Canvas& Outermost();
    /// A canvas is never behind one that it is inside.
    int Order() const;
    /// Makes an outermost overlay canvas cover the screen. The engine does so in every frame.
    void FitScreen();

private:
    void OnAssembled() override;
    void OnEnable() override;
    void OnDisable() override;
    Canvas* Outer() const;

    DESCRIBE(Canvas, Component, sortOrder, inWorld)
};

/// Scales the canvas on its object so that the reference size just fits the screen; what is left over makes the canvas
/// wider or taller. Without one, a unit is a pixel.
class CanvasScaler final : public Component {
public:
    Vec2 referenceSize{800, 480};

    float PixelsPerUnit() const;

    DESCRIBE(CanvasScaler, Component, referenceSize)
};

/// Fades and locks its object and all below it together.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    /// When false, nothing here answers a pointer, though it still covers what is behind.
    bool interactable = true;
    /// When false, pointers pass through.
    bool takesPointer = true;

    DESCRIBE(CanvasGroup, Component, alpha, interactable, takesPointer)
};

/// Cuts off whatever is below its object at the edge of its rectangle, for the eye and for pointers.
class Mask final : public Component {
public:
    /// Half the size or more makes a square mask round.
    float cornerRadius = 0;

    /// Counter-clockwise, in the object's own space.
    std::vector<Vec2> Outline() const;
    bool Contains(Vec2 worldPoint) const;

    DESCRIBE(Mask, Component, cornerRadius)
};

} // namespace engine
