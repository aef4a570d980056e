/*
 * Each frame switches between the two looks by the list's readiness and, while the first look is
 * active, counts unscaled time until the next sparkle, after which EndPlayAnimation restarts the
 * count and shows the named tween.
 */
#include "promotion/screens/more_game_animation.h"

#include "engine/core/clock.h"
#include "foundation/ui/animations/ui_animation.h"
#include "foundation/widgets/tweens/ui_tween.h"
#include "promotion/items/promot_detail_fill_item.h"
#include "promotion/screens/promot_more_games_list.h"

using namespace engine;

namespace PromotSystem {

void MoreGameAnimation::OnFrame() {
    PromotMoreGamesList* list = PromotMoreGamesList::Instance();
    const bool ready = list && list->readyToShow();
    PromotDetailFillItem::SetActive(hasObject.Get(), ready);
    PromotDetailFillItem::SetActive(noObject.Get(), !ready);
    if (!hasObject || !hasObject->IsActive())
        return;

    timer += Clock::UnscaledFrameTime();
    if (isPlaying || timer <= timeDuration)
        return;

    isPlaying = true;
    if (!buttonAnimation) {
        EndPlayAnimation();
        return;
    }
    // The callback can come after this component is gone, so it holds a Ref and tests it.
    const Ref<MoreGameAnimation> self = this;
    if (buttonAnimation->loop == 0) {
        buttonAnimation->PlayOnce(
            [self] {
                if (self)
                    self->EndPlayAnimation();
            },
            true);
    } else {
        // A looping animation has no end to report, so a delayed call on unscaled time ends the
        // round.
        buttonAnimation->PlayOnce({}, true);
        ending = CallAfter(this, loopingAnimationTime, &MoreGameAnimation::EndPlayAnimation).Unscaled();
    }
}

void MoreGameAnimation::EndPlayAnimation() {
    timer = 0;
    isPlaying = false;
    UITween::ShowTween(uitweenname);
}

} // namespace PromotSystem
