#pragma once

#include "engine/render/texture.h"
#include "engine/scene/scene.h"

/// Darkens the screen, changes the scene and clears again, in real time.
class ChangeScene : public engine::Component {
public:
    /// Half a second each way.
    static constexpr float usualSpeed = 2;

    /// The scene that the last change left.
    static inline engine::PerRun<std::string> lastSceneName;

    engine::Asset<engine::Texture> image;
    float nowalpha = 0;
    float addtime = 5; // opacity a second
    /// Darkening, as opposed to clearing.
    bool isOut = true;
    std::string loadName;

    /// Dropped while another change runs.
    static void StartChange(std::string_view scenename, float caddtime = usualSpeed);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnOverlay(engine::Overlay& overlay) override;

    void Darken(float step);
    void Clear(float step);

    double lastTime = 0;

    DESCRIBE(ChangeScene, Component, image, nowalpha, addtime, isOut, loadName, lastTime, lastSceneName)
};
