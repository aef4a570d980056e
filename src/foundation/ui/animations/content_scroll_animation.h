#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/layout/rect.h"

namespace engine {
class Label;
class UiRect;
} // namespace engine

/// A marquee: content, anchored at the centre of an area, leaves it on one side and comes back on the other.
class ContentScrollAnimation : public engine::Component {
public:
    static inline const engine::Vec2 centerPivot{0.5f};
    static constexpr float maxDefaultFontSizeRatio = 0.89f; // of the content's height

    engine::Ref<engine::UiRect> showArea;
    engine::Ref<engine::UiRect> content;
    engine::Flow direction = engine::Flow::LeftToRight;
    /// How far it goes on beyond the edges.
    float addtionOffset = 0;
    bool ignoreTimeScale = true;
    float moveSpeed = 300; // units per second

    void UpdateMoveConfig();
    void MoveStep(float& value) const;
    void CheckTextFontSize();

private:
    void OnFirstFrame() override { UpdateMoveConfig(); }
    void OnFrame() override;

    engine::Ref<engine::UiRect> preCheckContent;
    engine::Ref<engine::Label> preCheckContentText;
    engine::Vec2 nowContentPosition{0};
    bool readyToMove = false;
    bool isHorizontal = false;
    int moveDirectonSign = 1;
    engine::Vec2 showAreaSize{0};
    engine::Vec2 contentSize{0};
    /// The lowest and the highest position.
    engine::Vec2 moveRange{0};

    DESCRIBE(ContentScrollAnimation, Component, showArea, content, preCheckContent, preCheckContentText, direction,
             addtionOffset, ignoreTimeScale, moveSpeed, nowContentPosition, readyToMove, isHorizontal, moveDirectonSign,
             showAreaSize, contentSize, moveRange, UpdateMoveConfig, CheckTextFontSize)
};
