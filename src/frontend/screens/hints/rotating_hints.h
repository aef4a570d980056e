#pragma once

#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace engine {
class Graphic;
class UiImage;
} // namespace engine

/// Fades in one hint after another, round and round, beginning with any.
class RotatingHint : public engine::Component {
public:
    int nowIndex = 0;
    float changetime = 2; // seconds

    void Change();

private:
    virtual int Count() const = 0;
    /// Gives the graphic that shows it.
    virtual engine::Graphic& Show(int index) = 0;

    void OnFirstFrame() override;

    DESCRIBE(RotatingHint, Component, nowIndex, changetime, Change)
};

/// Texts, on the label of its own object.
class ChangeText final : public RotatingHint {
public:
    std::vector<std::string> strs;

private:
    int Count() const override { return static_cast<int>(strs.size()); }
    engine::Graphic& Show(int index) override;

    DESCRIBE(ChangeText, RotatingHint, strs)
};

/// Pictures.
class ChangeTips final : public RotatingHint {
public:
    engine::Ref<engine::UiImage> tipsImage;
    std::vector<engine::Asset<engine::Texture>> tipsSprite;

private:
    int Count() const override { return static_cast<int>(tipsSprite.size()); }
    engine::Graphic& Show(int index) override;

    DESCRIBE(ChangeTips, RotatingHint, tipsImage, tipsSprite)
};
