#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

struct UiDrawing;

/// The user interface as a whole. Only Draw has anything to do with drawing.
class Ui {
public:
    /// The object of the frontmost graphic that takes a pointer at that pixel, or none.
    static SceneObject* ObjectAt(Vec2 point);
    /// A pixel at which a press would really reach the object, as near its middle as can be; none when it is hidden,
    /// locked or covered.
    static std::optional<Vec2> ClickPoint(SceneObject& control);
    /// The texts of the labels that can be seen, without their tags, from back to front.
    static std::vector<std::string> VisibleTexts();

    /// For the engine, after Input::BeginFrame: fits the canvases to the screen and delivers pointers and keys.
    static void BeginFrame();
    /// Replaces the drawing by that of all canvases and, over them, the overlay pass.
    static void Draw(UiDrawing& drawing);
};

} // namespace engine
