#pragma once

#include "engine/input/input.h"
#include "engine/ui/ui_rect.h"
#include "support/player_input.h"

/// A test with a canvas on a screen of 800 x 480, where a unit is a pixel.
class ScreenTest : public EngineTest {
public:
    ScreenTest() {
        engine::Input::SetScreenSize({800, 480});
        canvas = &Make("{name: Canvas, from: UI/Canvas}");
    }

    /// Makes an object on the canvas.
    engine::SceneObject& Show(std::string_view yaml) { return Make(yaml, canvas.Get()); }
    template <class T>
    T& Show(std::string_view yaml) {
        return Make<T>(yaml, canvas.Get());
    }

    /// The component of the active object of that name.
    template <class T>
    static T& Named(std::string_view name) {
        const engine::Ref<engine::SceneObject> object = engine::FindObject(name);
        return *engine::Ref<T>(object->Get<T>());
    }

    engine::Ref<engine::SceneObject> canvas;
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 0.2f && std::abs(arg.y - y) < 0.2f;
}
