#pragma once

#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace engine {
class UiImage;
}

/// A picture button with a normal look, a selected one, and as many more as it has icons.
class TwoStateButton : public engine::Component {
public:
    /// On a camera button, the name of its preset.
    std::string buttonName;
    std::vector<engine::Asset<engine::Texture>> icons;

    void ChangeToNormal() { Show(0); }
    /// These two also give the image the picture's own size.
    void ChangeToSelect() { ChangeTo(1); }
    void ChangeTo(int id);

    void ShowSelected(bool selected) { selected ? ChangeToSelect() : ChangeToNormal(); }

private:
    engine::UiImage& Show(int id);

    DESCRIBE(TwoStateButton, Component, buttonName, icons, ChangeToNormal, ChangeToSelect, ChangeTo)
};
