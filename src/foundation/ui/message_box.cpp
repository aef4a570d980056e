/*
 * Fills one shared dialog and runs the callback of the button that is clicked. ShowTip,
 * ShowYesNoDialog and ShowOptions are thin forms of Show, which sets texts, visible buttons and
 * stored actions before it switches the object on. A click later reaches OnButtonClick, which
 * compares the button with each target in turn. There is no queue: a second Show overwrites the
 * texts and actions of the first.
 */
#include "foundation/ui/message_box.h"

#include "engine/ui/graphics/label.h"

using namespace engine;

Ref<MessageBox> MessageBox::Instance() {
    if (!_instance)
        _instance = FindFirst<MessageBox>();
    // Nothing is created while the application quits, so the result can be null then.
    if (!_instance && !IsQuitting())
        _instance = Instantiate<MessageBox>("MessageBox");
    return _instance;
}

void MessageBox::ShowTip(std::string_view message, std::string_view ok, Callback okCallBackAction) {
    Instance()->Show(message, ok, okCallBackAction, "", nullptr, nullptr);
}

void MessageBox::ShowYesNoDialog(std::string_view message, std::string_view yes, Callback yesCallBackAction,
                                 std::string_view no, Callback noCallBackAction) {
    Instance()->Show(message, yes, yesCallBackAction, no, noCallBackAction, nullptr);
}

void MessageBox::ShowOptions(std::string_view message, std::string_view option1, Callback option1CallBackAction,
                             std::string_view option2, Callback option2CallBackAction, Callback cancelCallBackAction) {
    Instance()->Show(message, option1, option1CallBackAction, option2, option2CallBackAction, cancelCallBackAction);
}

void MessageBox::ShowRatepanel(std::string_view ratestring) {
    MessageBox& box = *Instance();
    box.rateText->SetText(
        fmt::format("Show your love by giving {} 5 stars! Or tell us what do you think.", ratestring));
    box.messageBoxRoot->SetActive(false);
    box.starRoot->SetActive(true);
}

void MessageBox::Show(std::string_view message, std::string_view yes, Callback yesCallBackAction, std::string_view no,
                      Callback noCallBackAction, Callback closeCallBackAction) {
    messageText->SetText(message);
    // Only a caller that passes a close callback gets the cancel button, which leaves ShowTip and
    // ShowYesNoDialog without one.
    cancelButton->Object().SetActive(closeCallBackAction != nullptr);
    cancelAction = closeCallBackAction;

    // ShowTip passes an empty `no`, so its label and callback go to okButtonText and okAction,
    // while yesAction and noAction are cleared and keep nothing from an earlier question.
    const bool asks = !no.empty();
    noButton->Object().SetActive(asks);
    yesButton->Object().SetActive(asks);
    okButton->Object().SetActive(!asks);
    noAction = asks ? noCallBackAction : nullptr;
    yesAction = asks ? yesCallBackAction : nullptr;
    okAction = asks ? nullptr : yesCallBackAction;
    (asks ? yesButtonText : okButtonText)->SetText(yes);
    if (asks)
        noButtonText->SetText(no);

    Object().SetActive(true);
}

void MessageBox::OnButtonClick(Ref<Button> clicked) {
    // Each action field is read at its own call, so a callback that calls Show changes what the
    // calls after it pass on.
    InvokeAction(clicked, okButton, okAction);
    InvokeAction(clicked, yesButton, yesAction);
    InvokeAction(clicked, noButton, noAction);
    InvokeAction(clicked, cancelButton, cancelAction);
}

bool MessageBox::InvokeAction(Ref<Button> clicked, Ref<Button> target, Callback action) {
    if (clicked == target && action)
        action();
    return true;
}
