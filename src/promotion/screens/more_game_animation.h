#pragma once

#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

class UiAnimation;

namespace PromotSystem {

/// The mark on a "More games" button: it shows while the house has games to offer, sparkles every so often and
/// gives the button a little shake; without games the button wears its plain look.
class MoreGameAnimation : public engine::Component {
public:
    /// Kept for the template; nothing reads it.
    bool hasPromote = false;
    /// The button's looks with games and without.
    engine::Ref<engine::SceneObject> hasObject;
    engine::Ref<engine::SceneObject> noObject;
    /// Real seconds between two sparkles.
    float timeDuration = 0;
    engine::Ref<UiAnimation> buttonAnimation;
    /// The named tween shown after each sparkle.
    std::string uitweenname = "zuvoShake";

    void EndPlayAnimation();

private:
    /// How long a looping sparkle is let run before the shake.
    static constexpr float loopingAnimationTime = 0.5f; // seconds of real time

    void OnFirstFrame() override { timer = timeDuration; }
    void OnFrame() override;

    float timer = 0;
    bool isPlaying = false;
    engine::Tween ending;

    DESCRIBE(MoreGameAnimation, Component, hasPromote, hasObject, noObject, timeDuration, buttonAnimation, timer,
             isPlaying, uitweenname, EndPlayAnimation)
};

} // namespace PromotSystem
