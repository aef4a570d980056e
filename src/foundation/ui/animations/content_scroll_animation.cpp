/*
 * Moves the content along one axis and wraps it round when it leaves its range. UpdateMoveConfig
 * derives axis, sign and range from the two sizes, and OnFrame calls it again when either size
 * changes, so MoveStep works with a range that fits.
 */
#include "foundation/ui/animations/content_scroll_animation.h"

#include "engine/ui/graphics/label.h"

using namespace engine;

namespace {

bool Differ(Vec2 a, Vec2 b) {
    constexpr float leastSquare = 1e-10f;
    return glm::dot(a - b, a - b) >= leastSquare;
}

} // namespace

void ContentScrollAnimation::UpdateMoveConfig() {
    isHorizontal = AxisOf(direction) == 0;
    moveDirectonSign = IsBackward(direction) ? -1 : 1;
    showAreaSize = showArea->Size();
    contentSize = content->Size();
    CheckTextFontSize();
    // The range is symmetrical about the centre, so the position must be that of the content's
    // middle.
    content->SetPivot(centerPivot);
    content->SetSize(contentSize);
    readyToMove = true;

    // An area 400 wide, content 200 wide and an offset of 10 give a range from -310 to 310, where
    // the content is just out of sight, plus the offset.
    const float half = (showAreaSize + contentSize)[AxisOf(direction)] / 2 + addtionOffset;
    moveRange = {-half, half};
}

void ContentScrollAnimation::MoveStep(float& value) const {
    value += moveSpeed * moveDirectonSign * (ignoreTimeScale ? Clock::UnscaledFrameTime() : Clock::FrameTime());

    const float lowest = moveRange.x;
    const float highest = moveRange.y;
    const float span = highest - lowest;
    // Takes off as many whole spans as needed, so a long frame still lands in range: with a span
    // of 620, 320 becomes -300. A span of 0 or less would break the division, so there the value
    // runs on.
    if (span > 0 && value > highest)
        value -= span * std::ceil((value - highest) / span);
    else if (span > 0 && value < lowest)
        value += span * std::ceil((lowest - value) / span);
}

void ContentScrollAnimation::CheckTextFontSize() {
    // The label is looked up only when the content has changed since the last check.
    if (std::exchange(preCheckContent, content) != content)
        preCheckContentText = content->Get<Label>();

    Label* label = preCheckContentText.Get();
    const float largest = contentSize.y * maxDefaultFontSizeRatio;
    if (label && !label->shrinkToFit && isHorizontal && label->fontSize > largest)
        label->fontSize = std::trunc(largest);
}

void ContentScrollAnimation::OnFrame() {
    if (!readyToMove)
        return;
    if (Differ(showArea->Size(), showAreaSize) || Differ(content->Size(), contentSize))
        UpdateMoveConfig();

    nowContentPosition = content->Position();
    MoveStep(isHorizontal ? nowContentPosition.x : nowContentPosition.y);
    content->SetPosition(nowContentPosition);
}
