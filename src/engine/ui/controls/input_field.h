#pragma once

#include "engine/ui/controls/control.h"

namespace engine {

class Label;

/// A line of text that the player edits: a click takes the keyboard, typed text and Backspace change it, and Return or
/// a press elsewhere ends the edit. A multi-line field takes Return as a line break and ends only at a press elsewhere.
class InputField final : public Control, public ClickHandler {
public:
    /// Shows the text, with a caret while the field is being edited.
    Ref<Label> textComponent;
    bool multiLine = false;
    /// At every change that the player makes.
    Event<std::string> onValueChanged;
    /// When an edit ends, with the text as it is then.
    Event<std::string> onEndEdit;

    const std::string& Text() const { return text; }
    /// Raises no event.
    void SetText(std::string_view newText);
    bool IsEditing() const { return editing; }
    void StartEditing();
    void EndEditing();

    void OnPressed(const Pointer& pointer) override;
    void OnClicked(const Pointer& pointer) override;

private:
    void OnFrame() override;
    void OnDisable() override;
    void TakeKeys();
    void Change(std::string newText);
    void Show();

    std::string text;
    bool editing = false;
    /// The frame of the latest press on the field, which must not end its edit.
    int pressFrame = -1;

    DESCRIBE(InputField, Control, text, textComponent, multiLine, onValueChanged, onEndEdit, SetText)
};

} // namespace engine
