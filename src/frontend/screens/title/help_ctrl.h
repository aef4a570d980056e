#pragma once

#include "engine/scene/scene.h"

/// The screen that teaches the controls.
class HelpCtrl : public engine::Component {
public:
    void OnPlay();
    void OnBack();

private:
    void OnEnable() override;

    DESCRIBE(HelpCtrl, Component, OnPlay, OnBack)
};
