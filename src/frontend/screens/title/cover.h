#pragma once

#include "engine/scene/scene.h"

namespace engine {
class Label;
class Toggle;
} // namespace engine

/// The title screen: the ways into the game, and the settings.
class Cover : public engine::Component {
public:
    engine::Ref<engine::Toggle> sound;
    engine::Ref<engine::Toggle> music;
    bool isSettingOpen = false;
    /// The stars that free ride asks for, and those that count towards it.
    engine::Ref<engine::Label> destStar, destStar2, destStar3;
    engine::Ref<engine::Label> nowStar, nowStar2;
    /// The two looks of the free-ride button.
    engine::Ref<engine::SceneObject> LockFreemodeImage;
    engine::Ref<engine::SceneObject> nomalFreemodeImage;

    /// Starts the career.
    void OnProMode();
    void OnFreeMode();
    void OnGarage();
    void OnHelp();
    void HideFreePanel();

    /// Opens the settings, or closes them when they are open.
    void OnSetting();
    void OnCloseSetting();
    void OnSound(bool isOn);
    void OnMusic(bool isOn);

    void CheckFreeModeIsUnlock();
    void FreshStarNumber();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    DESCRIBE(Cover, Component, sound, music, isSettingOpen, destStar, destStar2, destStar3, nowStar, nowStar2,
             LockFreemodeImage, nomalFreemodeImage, OnProMode, OnFreeMode, OnGarage, OnHelp, HideFreePanel, OnSetting,
             OnCloseSetting, OnSound, OnMusic, CheckFreeModeIsUnlock, FreshStarNumber)
};
