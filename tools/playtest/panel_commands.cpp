/*
 * Finds a control of the test panels by its label or object name and works it through simulated
 * input. `PressOverlay` and `Type` take all their words before they touch the game, then go
 * through the `Playthrough`, whose taps and keys play the frames in which the game reacts.
 * `SetShaderLevel` plays no frame and only sets a number on the desktop platform.
 */
#include "playtest/panel_commands.h"

#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/overlay.h"
#include "engine/ui/ui.h"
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
    // The first control with the label wins. Its centre is worked out before `Tap` plays a frame,
    // so a redraw of the list cannot affect this click.
    play.Tap(found->area.Center());
}

void Type(Playthrough& play, Arguments& arguments) {
    const std::string name = arguments.Word();
    const std::string text = arguments.Word();
    arguments.End();

    std::optional<Vec2> point;
    // The point is assigned inside the condition: a field of the right name that cannot be clicked
    // leaves it empty, and the search goes on to the next one.
    for (InputField* field : FindAll<InputField>())
        if (field->Object().name == name && (point = Ui::ClickPoint(field->Object())))
            break;
    if (!point)
        Fail("no input field \"{}\" can be clicked in \"{}\"", name, Scenes::ActiveName());

    play.Tap(*point);
    // Clearing waits for the tap's frame, as it goes by which field is being edited, not by the
    // name.
    for (InputField* field : FindAll<InputField>())
        if (field->IsEditing())
            field->SetText("");
    // Text is split into whole characters, not bytes. Typing "bus" takes six frames in all: one
    // for the tap, three for the letters and two for Return.
    for (const char32_t character : ToCharacters(text)) {
        Input::TypeText(FromCharacters(std::u32string(1, character)));
        play.Frame();
    }
    play.TapKey("Return");
}

void SetShaderLevel(Playthrough&, Arguments& arguments) {
    platform::DesktopOs::Get().shaderLevel = arguments.Int();
    arguments.End();
}

} // namespace playtest
