/*
 * Moves the content by setting its position, which is the only record of how far it is scrolled.
 * Pointer, wheel and bar calls place it at once; OnAfterFrame then turns the movement of a drag
 * into a velocity, or lets Coast spend that velocity while nobody drags. After that it updates the
 * bars and compares the position with the one seen a frame before, so that onContentMoved is
 * raised in one place whatever moved the content.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/core/clock.h"

namespace engine {
namespace {

// Rates are per second.
constexpr float frictionRate = 2.5f;
constexpr float brakeRateBeyondEnd = 25;
constexpr float springRate = 12;
constexpr float velocityFollowRate = 20;

constexpr float slowestCoast = 2;   // units per second
constexpr float closeEnough = 0.1f; // units
constexpr float unitsPerNotch = 60;

/// The farther the content is pulled beyond its end, the less it follows.
Vec2 Resisted(Vec2 excess, Vec2 windowSize) {
    // Follows half the pull at first and never reaches the window's size: with a window of 400, an
    // excess of 200 gives 100 / (1 + 100 / 400) = 80. The floor of 1 avoids a division by zero.
    const Vec2 half = excess / 2.0f;
    return half / (1.0f + glm::abs(half) / glm::max(windowSize, 1.0f));
}

Vec2 Within(Rect range, Vec2 point) {
    return glm::clamp(point, range.min, range.max);
}

const Transform* SpaceOf(const UiRect& content) {
    return content.Object().Parent() ? &content.Object().Parent()->Pose() : nullptr;
}

} // namespace

UiRect& ScrollView::Window() const {
    return window ? *window : Object().GetOrAdd<UiRect>();
}

// The ends are swapped because the content moves against the view: at range.max its lower left
// corner meets the window's, which counts as 0.
Vec2 ScrollView::Scrolled() const {
    const Rect range = Range();
    const Vec2 position = content->Position();
    return {ShareBetween(range.max.x, range.min.x, position.x), ShareBetween(range.max.y, range.min.y, position.y)};
}

void ScrollView::OnDragStarted(const Pointer& pointer) {
    if (!content)
        return;
    dragger = pointer.id;
    lastPosition = content->Position();
    // Measured from where the pointer was before its latest movement, so that the first OnDragged
    // carries the content along by that movement too.
    grip = lastPosition - InContentSpace(pointer.position - pointer.movement);
    velocity = Vec2(0);
}

void ScrollView::OnDragged(const Pointer& pointer) {
    if (dragger != pointer.id)
        return;
    Vec2 wanted = InContentSpace(pointer.position) + grip;
    if (ends != Ends::Open) {
        const Vec2 allowed = Within(Range(), wanted);
        wanted = allowed + (ends == Ends::Elastic ? Resisted(wanted - allowed, Window().Size()) : Vec2(0));
    }
    // Axes() gives 1 or 0 for each axis, so the mix takes the wanted place where scrolling is on
    // and keeps the present one where it is off.
    content->SetPosition(glm::mix(content->Position(), wanted, Axes()));
}

void ScrollView::OnDragEnded(const Pointer& pointer) {
    if (dragger != pointer.id)
        return;
    dragger.reset();
    if (!inertia)
        velocity = Vec2(0);
}

void ScrollView::OnWheelTurned(float notches) {
    if (!content || !takesWheel)
        return;
    // With vertical scrolling on, a positive turn lowers the content and so shows what lies above.
    const Vec2 way = vertical ? Vec2(0, -1) : Vec2(1, 0);
    const Vec2 wanted = content->Position() + way * notches * unitsPerNotch;
    velocity = Vec2(0);
    content->SetPosition(glm::mix(content->Position(), ends == Ends::Open ? wanted : Within(Range(), wanted), Axes()));
}

void ScrollView::OnCreate() {
    if (horizontalBar)
        horizontalBar->onChange.Add(this, [this](float share) { ScrollAlong(0, share); });
    if (verticalBar)
        verticalBar->onChange.Add(this, [this](float share) { ScrollAlong(1, share); });
}

void ScrollView::OnAfterFrame() {
    const float seconds = Clock::UnscaledFrameTime();
    const Vec3 scale = Pose().Scale();
    if (!content || seconds <= 0 || scale.x * scale.y == 0)
        return;

    if (dragger)
        velocity = Blend(velocity, (content->Position() - lastPosition) / seconds, velocityFollowRate * seconds);
    else
        Coast(seconds);
    lastPosition = content->Position();
    ShowBars();
    // The first frame has nothing to compare with and raises nothing.
    if (seenPosition && *seenPosition != lastPosition)
        onContentMoved.Raise(Scrolled());
    seenPosition = lastPosition;
}

void ScrollView::OnDisable() {
    dragger.reset();
    velocity = Vec2(0);
}

Rect ScrollView::Range() const {
    const Rect view = Window().Bounds(SpaceOf(*content));
    const Rect all = content->Bounds(SpaceOf(*content));
    // A window from 0 to 400 and content from 0 to 1000 at position 0 allow positions from -600 to
    // 0. Content of only 100 would give 300 to 0, the wrong way round; a pivot of 0 then picks 0
    // and a pivot of 1 picks 300.
    Rect range{content->Position() + view.max - all.max, content->Position() + view.min - all.min};
    for (int axis : {0, 1})
        if (range.min[axis] > range.max[axis]) // smaller than the window: it rests by its pivot
            range.min[axis] = range.max[axis] = range.At(1.0f - content->Pivot())[axis];
    return range;
}

Vec2 ScrollView::InContentSpace(Vec2 screenPoint) const {
    const Transform* space = SpaceOf(*content);
    return space ? Vec2(space->ToLocal({screenPoint, 0})) : screenPoint;
}

void ScrollView::Coast(float seconds) {
    if (glm::length(velocity) < slowestCoast || !inertia)
        velocity = Vec2(0);
    Vec2 position = content->Position() + velocity * seconds;
    const Vec2 allowed = ends == Ends::Open ? position : Within(Range(), position);

    // The exponentials make slowing and springing back independent of the frame rate: an elastic
    // excess of 50 shrinks to 50 * exp(-12 * 0.02), about 39, in 0.02 seconds. The spring works
    // even at no velocity.
    for (int axis : {0, 1}) {
        const float excess = position[axis] - allowed[axis];
        const bool isBeyondEnd = std::abs(excess) > closeEnough;
        velocity[axis] *= std::exp(-(isBeyondEnd ? brakeRateBeyondEnd : frictionRate) * seconds);
        if (isBeyondEnd)
            position[axis] = allowed[axis] + (ends == Ends::Elastic ? excess * std::exp(-springRate * seconds) : 0);
    }
    content->SetPosition(glm::mix(content->Position(), position, Axes()));
}

void ScrollView::ScrollAlong(int axis, float share) {
    Vec2 position = content->Position();
    position[axis] = Range().At(Vec2(1 - share))[axis];
    velocity[axis] = 0;
    content->SetPosition(position);
}

void ScrollView::ShowBars() {
    if (!horizontalBar && !verticalBar)
        return;
    // A window of 400 over content of 1000 gives a handle of 0.4. Show raises no event, so the
    // bars do not call back into ScrollAlong.
    const Vec2 shown = Window().Size() / glm::max(content->Size(), 1.0f);
    if (horizontalBar)
        horizontalBar->Show(Scrolled().x, shown.x);
    if (verticalBar)
        verticalBar->Show(Scrolled().y, shown.y);
}

} // namespace engine
