/*
 * Edits text from the keyboard while the field has the focus. A click starts the edit and takes
 * the focus from any other field; a press elsewhere, disabling, or Return in a single-line field
 * ends it. Show writes the label, and the caret is added there and not to the text itself.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/core/clock.h"
#include "engine/core/per_run.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/ui/graphics/label.h"

namespace engine {
namespace {

constexpr std::string_view caret = "|";

/// The field that takes the keyboard; at most one does.
PerRun<Ref<InputField>> editedField;

} // namespace

void InputField::SetText(std::string_view newText) {
    text = newText;
    Show();
}

void InputField::StartEditing() {
    if (editing || !interactable)
        return;
    if (InputField* other = editedField->Get(); other && other != this)
        other->EndEditing();
    *editedField = this;
    editing = true;
    Show();
}

void InputField::EndEditing() {
    // The flag falls first, so a handler that disables the field or ends the edit again does not
    // raise the event twice.
    if (!std::exchange(editing, false))
        return;
    if (editedField->Get() == this)
        *editedField = nullptr;
    Show();
    onEndEdit.Raise(text);
}

void InputField::OnPressed(const Pointer& pointer) {
    Control::OnPressed(pointer);
    // Lets OnFrame tell a press on this field from one elsewhere in the same frame.
    pressFrame = Clock::FrameCount();
}

void InputField::OnClicked(const Pointer&) {
    StartEditing();
}

void InputField::OnFrame() {
    if (!editing)
        return;
    // A press anywhere but on the field ends the edit, as the field loses the focus.
    if (Input::WasPointerPressed() && pressFrame != Clock::FrameCount()) {
        EndEditing();
        return;
    }
    TakeKeys();
}

void InputField::OnDisable() {
    EndEditing();
}

void InputField::TakeKeys() {
    std::string changed = text + std::string(Input::TypedText());
    if (Input::WasPressed("Backspace")) {
        // Removes a whole character, as one may take several bytes of the string.
        std::u32string characters = ToCharacters(changed);
        if (!characters.empty())
            characters.pop_back();
        changed = FromCharacters(characters);
    }
    const bool ends = Input::WasPressed("Return") || Input::WasPressed("Keypad Enter");
    if (ends && multiLine)
        changed += '\n';
    if (changed != text)
        Change(std::move(changed));
    // After Change, so that listeners get the last text before the end of the edit.
    if (ends && !multiLine)
        EndEditing();
}

void InputField::Change(std::string newText) {
    text = std::move(newText);
    Show();
    onValueChanged.Raise(text);
}

void InputField::Show() {
    if (textComponent)
        textComponent->SetText(editing ? text + std::string(caret) : text);
}

} // namespace engine
