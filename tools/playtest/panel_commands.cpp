#include "playtest/panel_commands.h"

#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/overlay.h"
#include "platform/os/desktop_os.h"
#include "playtest/playthrough.h"

namespace playtest {

using namespace engine;

void PressOverlay(Playthrough& play, Arguments& arguments) {
    const std::string label = arguments.Word();
    arguments.End();

    const std::vector<OverlayControl>& controls = Overlay::Controls();
    const auto found = std::ranges::find(controls, label, &OverlayControl::label);
    if (found == controls.end()) {
        std::vector<std::string> others;
        for (const OverlayControl& control : controls)
            others.push_back(control.label);
        Fail("the overlay pass has drawn no control \"{}\" in \"{}\"; those it has: {}", label, Scenes::ActiveName(),
             others.empty() ? "none" : Join(others, " | "));
    }
    play.Tap(found->area.Center());
}

void Wheel(Playthrough& play, Arguments& arguments) {
    const Vec2 point = arguments.Point();
    const float notches = arguments.Float();
    arguments.End();
    Input::TurnWheel(point, notches);
    play.Frame();
}

void SetShaderLevel(Playthrough&, Arguments& arguments) {
    platform::DesktopOs::Get().shaderLevel = arguments.Int();
    arguments.End();
}

void HandOver(Playthrough& play, Arguments& arguments) {
    arguments.End();
    if (!play.HasWindow())
        Fail("only a run with --window can be handed over");
    while (!play.Current().WantsToQuit())
        play.Frame();
}

} // namespace playtest
