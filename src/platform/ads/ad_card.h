#pragma once

#include "engine/scene/scene.h"

namespace engine {
class Label;
class UiImage;
} // namespace engine

namespace platform {

/// A full-screen ad that counts down and then goes by itself. Its button or the back key closes it sooner.
class AdCard : public engine::Component {
public:
    float duration = 5; // unscaled seconds
    engine::Ref<engine::Label> secondsLeft;
    engine::Ref<engine::UiImage> progress;

    /// Runs once, when the card has left the screen.
    std::function<void(bool watchedToEnd)> onClosed;

    void Close();

private:
    void OnCreate() override;
    void OnAfterFrame() override;
    void ShowTimeLeft();

    double elapsed = 0;
    int openingFrame = 0;

    DESCRIBE(AdCard, Component, duration, secondsLeft, progress, Close)
};

} // namespace platform
