#pragma once

#include "engine/scene/scene.h"

/// Sees to it that a scene plays its music, without starting it again when the scene before played the same.
class BGMStayCtrl : public engine::Component {
public:
    std::string MusicName = "Cover";

    void PlayBGM();

private:
    void OnFirstFrame() override;

    DESCRIBE(BGMStayCtrl, Component, MusicName, PlayBGM)
};
