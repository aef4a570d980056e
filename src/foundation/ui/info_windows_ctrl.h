#pragma once

#include "engine/scene/scene.h"

namespace engine {
class Label;
}

/// The game's dialog: a notice with OK, or a question with Yes and No. It answers by a message to an object.
class InfoWindowsCtrl : public engine::Component {
public:
    static constexpr const char* notAdCheckinternet = "No Ad Available PLEASE CHECK YOUR INTERNET CONNECTION.";
    static constexpr const char* notEnoughMoney = "Not enough cash!\nDo you want to buy some?";

    engine::Ref<engine::Label> info;
    engine::Ref<engine::SceneObject> messTarget;
    std::string messFunction;
    std::string noFunction;
    engine::Ref<engine::SceneObject> ok;
    engine::Ref<engine::SceneObject> yes;
    engine::Ref<engine::SceneObject> no;

    static inline engine::StaticRef<InfoWindowsCtrl> sington;

    /// Opens a dialog in place of the one that is shown. A tip has only OK, which answers as Yes does.
    static void AddInfo(engine::Ref<engine::SceneObject> target, std::string_view info, std::string_view yesFunction,
                        bool isTip = false, std::string_view nofunction = "");

    void OnYes() { Answer(messFunction); }
    void OnNo() { Answer(noFunction); }

private:
    void Answer(const std::string& message);

    DESCRIBE(InfoWindowsCtrl, Component, info, messTarget, messFunction, noFunction, ok, yes, no, sington, OnYes, OnNo)
};
