#pragma once

#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace engine {
class KeyPress;
class Label;
class UiImage;
} // namespace engine

/// One level's stop on the route map: locked, or open with its number and stars.
class LevelIcon : public engine::Component {
public:
    engine::Ref<engine::Label> levelText;
    engine::Ref<engine::SceneObject> lockimage;
    engine::Ref<engine::UiImage> starImage;
    /// By the number of stars, from none on.
    std::vector<engine::Asset<engine::Texture>> starSprites;
    engine::Ref<engine::UiImage> bgImage;
    engine::Asset<engine::Texture> choosedbgSprite;
    engine::Asset<engine::Texture> nomalbgSprite;
    /// Works only while this is the chosen icon.
    engine::Ref<engine::KeyPress> key;

    int level = 0;
    int starCount = 0;
    bool islock = false;
    /// Only such a level can be chosen.
    bool isCompleted = true;
    bool choosed = false;

    void OnClick();
    void SetChoosed();
    void SetUnChoosed();
    void SetLock();
    void SetUnLock();

private:
    void OnFirstFrame() override;
    void ShowChoice(bool chosen);
    void ShowLock(bool locked);

    DESCRIBE(LevelIcon, Component, levelText, lockimage, starImage, starSprites, bgImage, choosedbgSprite,
             nomalbgSprite, key, level, starCount, islock, isCompleted, choosed, OnClick, SetChoosed, SetUnChoosed,
             SetLock, SetUnLock)
};
