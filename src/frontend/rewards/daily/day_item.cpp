/*
 * Shows one cell and pays its coins once the delay has passed. ShowAnimate records the debt,
 * PlayGetCoins settles it and plays the effects, and OnDestroy settles whatever is still open.
 */
#include "frontend/rewards/daily/day_item.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/data/main.h"

using namespace engine;

void DayItem::SetToHasGet() {
    ShowTaken("");
}

void DayItem::ShowAnimate() {
    day->SetText("TODAY");
    day->color = todayColor;
    owedTo = Main::Sington()->GetUserData();
    InvokeAfter(secondsBeforePaying, &DayItem::PlayGetCoins);
}

void DayItem::PlayGetCoins() {
    // Fetched again so that the payment goes to the record in use now. It also means that each
    // call pays, even without ShowAnimate before it.
    owedTo = Main::Sington()->GetUserData();
    PayWhatIsOwed();

    ShowTaken("+" + ToText(coins));
    showAnimator->Trigger("GetCoins");
    PlaySound();
}

void DayItem::PlaySound() {
    getCoinsAudio->Play();
}

void DayItem::OnCreate() {
    getCoinsAudio = &Object().Add<AudioSource>();
    getCoinsAudio->clip = sound;
    getCoinsAudio->channel = AudioSource::Channel::Effects;
    showAnimator = Get<Animator>();
    money->SetText(hideMoney ? "+???" : "+" + ToText(coins));
}

void DayItem::PayWhatIsOwed() {
    // Emptied as it is read, so the call from OnDestroy pays nothing more after a normal payment.
    if (const auto user = std::exchange(owedTo, nullptr))
        user->money += coins;
}

void DayItem::ShowTaken(std::string_view amount) {
    money->SetText(amount);
    image->SetEnabled(false);
    hasImage->SetEnabled(true);
}
