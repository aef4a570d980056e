#pragma once

#include "foundation/ui/message_box.h"

/// Closes the scene's message box: what the OK buttons of the test panels do. The box is modal, so an answer that
/// left it open would end the panel.
void CloseSceneMessageBox();

/// A test panel that opens the message box in each of its forms and tells which answer was given.
class MessageBoxDemo : public engine::Component {
public:
    void ShowOkTip();
    void ShowYesNo();
    void ShowOption();
    /// A tip whose "Get it" closes the box.
    void ShowMessage(std::string_view text);

private:
    MessageBox::Callback Answer(std::string text);

    DESCRIBE(MessageBoxDemo, Component, ShowOkTip, ShowYesNo, ShowOption, ShowMessage)
};
