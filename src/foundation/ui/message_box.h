#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"

namespace engine {
class Label;
} // namespace engine

/// The services' dialog: a message with up to three buttons, or the stars of a rating. Its buttons only run their
/// callbacks; a callback that should close the box calls CloseMessageBox.
class MessageBox : public engine::Component {
public:
    using Callback = std::function<void()>;

    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::Label> okButtonText;
    Callback okAction;
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Label> yesButtonText;
    Callback yesAction;
    engine::Ref<engine::Button> noButton;
    engine::Ref<engine::Label> noButtonText;
    Callback noAction;
    engine::Ref<engine::Button> cancelButton;
    Callback cancelAction;
    engine::Ref<engine::Label> messageText;
    engine::Ref<engine::Label> rateText;
    engine::Ref<engine::SceneObject> messageBoxRoot;
    engine::Ref<engine::SceneObject> starRoot;

    /// The scene's box, which is made when there is none.
    static engine::Ref<MessageBox> Instance();

    static void ShowTip(std::string_view message, std::string_view ok, Callback okCallBackAction);
    static void ShowYesNoDialog(std::string_view message, std::string_view yes, Callback yesCallBackAction,
                                std::string_view no, Callback noCallBackAction);
    static void ShowOptions(std::string_view message, std::string_view option1, Callback option1CallBackAction,
                            std::string_view option2, Callback option2CallBackAction, Callback cancelCallBackAction);
    static void ShowRatepanel(std::string_view ratestring);

    /// With an empty `no` there is one button, labelled `yes`.
    void Show(std::string_view message, std::string_view yes, Callback yesCallBackAction, std::string_view no,
              Callback noCallBackAction, Callback closeCallBackAction);
    void OnButtonClick(engine::Ref<engine::Button> clicked);
    /// Always true. The callback is a copy, as it may well put another in its place.
    bool InvokeAction(engine::Ref<engine::Button> clicked, engine::Ref<engine::Button> target, Callback action);
    void CloseMessageBox() { Object().Destroy(); }

private:
    static inline engine::StaticRef<MessageBox> _instance;

    DESCRIBE(MessageBox, Component, okButton, okButtonText, yesButton, yesButtonText, noButton, noButtonText,
             cancelButton, messageText, rateText, messageBoxRoot, starRoot, _instance, OnButtonClick, CloseMessageBox)
};
