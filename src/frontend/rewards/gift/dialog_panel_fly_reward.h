#pragma once

#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace engine {
class Label;
class UiImage;
} // namespace engine

/// The gift's dialog, which holds the game still: an offer with a video button and No, or a tip with OK.
class DialogPanel_FlyReward : public engine::Component {
public:
    using Callback = std::function<void()>;

    struct Request {
        std::string info{};
        Callback onOk{};
        bool isTip = false;
        Callback onWatched{}, onNoAd{}, onNo{};
        std::string title{};
    };

    engine::Ref<engine::Label> info, title;
    engine::Ref<engine::SceneObject> ok, yes, no, closeButton;
    /// The latter replace the former, and the text, when it says that there is no ad.
    std::vector<engine::Ref<engine::SceneObject>> normalFlags, noAdFlags;
    /// May be none.
    engine::Ref<engine::UiImage> noADImage;
    engine::Asset<engine::Texture> noADSprite, nomalSprite;

    /// Each runs once at most.
    Callback OKFunction, WatchAdSucceedFunction, NoAdFunction, NoFunction;

    /// Opens a moment later, so that an answer's callback can ask for the next dialog.
    void ShowInfo(Request request);
    void Open();
    void Close();
    void SetNoAdTip() { ShowLook(false); }
    void SetHaveAdTip() { ShowLook(true); }

    void OnOK() { Answer(OKFunction); }
    void OnWatchAdSucceed() { Answer(WatchAdSucceedFunction); }
    void OnNoAD() { Answer(NoAdFunction); }
    void OnNo() { Answer(NoFunction); }

private:
    void Present(const Request& request);
    void ShowLook(bool isNormal);
    void Answer(Callback& callback);

    DESCRIBE(DialogPanel_FlyReward, Component, info, title, ok, yes, no, closeButton, normalFlags, noAdFlags, noADImage,
             noADSprite, nomalSprite, Open, Close, SetNoAdTip, SetHaveAdTip, OnOK, OnWatchAdSucceed, OnNoAD, OnNo)
};
