/*
 * Counts unscaled time from the frame after opening, so a time scale of zero does not hold the
 * card, and ends through Close, whether time ran out or not.
 */
#include "platform/ads/ad_card.h"

#include "engine/input/input.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"

namespace platform {

using namespace engine;

void AdCard::Close() {
    Object().SetActive(false);
    Object().Destroy();
    // Emptied before the call, so a second Close has nothing to run. With a duration of 5, closing
    // at 3.2 seconds reports false.
    if (const auto callback = std::exchange(onClosed, {}))
        callback(elapsed >= duration);
}

void AdCard::OnCreate() {
    openingFrame = Clock::FrameCount();
    Object().KeepAcrossScenes();
    ShowTimeLeft();
}

void AdCard::OnAfterFrame() {
    // The back key may be what brought the card.
    if (Clock::FrameCount() == openingFrame)
        return;

    elapsed += Clock::UnscaledFrameTime();
    ShowTimeLeft();
    if (elapsed >= duration || Input::WasPressed(Input::backKey))
        Close();
}

void AdCard::ShowTimeLeft() {
    // Rounded up, so 4.2 seconds left shows as 5.
    secondsLeft->SetText(ToText(Truncate(std::ceil(duration - elapsed))));
    progress->fillAmount = Saturate(elapsed / duration);
}

} // namespace platform
