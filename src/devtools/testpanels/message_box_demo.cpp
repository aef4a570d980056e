/*
 * Opens the message box as a tip, a yes/no dialog and a choice, and reports each answer by showing
 * a second tip through Answer and ShowMessage.
 */
#include "devtools/testpanels/message_box_demo.h"

#include "foundation/ui/message_box.h"

using namespace engine;

void CloseSceneMessageBox() {
    if (const Ref<MessageBox> box = MessageBox::Instance())
        box->CloseMessageBox();
}

MessageBox::Callback MessageBoxDemo::Answer(std::string text) {
    // The callback owns its text and tests the panel when it runs, so an answer that comes after
    // the panel is gone does nothing.
    return [panel = Ref<MessageBoxDemo>(this), text = std::move(text)] {
        if (panel)
            panel->ShowMessage(text);
    };
}

void MessageBoxDemo::ShowOkTip() {
    MessageBox::ShowTip("this is a tip!", "Get it", Answer("You click Ok"));
}

void MessageBoxDemo::ShowYesNo() {
    MessageBox::ShowYesNoDialog("Do you want to have a test!", "Yes", Answer("You click Yes"), "No",
                                Answer("You click No"));
}

void MessageBoxDemo::ShowOption() {
    // The last callback has no caption of its own: it answers for leaving without a choice.
    MessageBox::ShowOptions("Which one would you choose?", "Die", Answer("You choose Die"), "Live",
                            Answer("You choose Live"), Answer("You just give up!"));
}

void MessageBoxDemo::ShowMessage(std::string_view text) {
    MessageBox::ShowTip(text, "Get it", CloseSceneMessageBox);
}
