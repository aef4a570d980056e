#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/scene.h"

namespace engine {
class Animator;
class AudioSource;
class Label;
class UiImage;
} // namespace engine
struct UserDataRecord;

/// One day of the daily bonus.
class DayItem : public engine::Component {
public:
    static constexpr float secondsBeforePaying = 1;

    engine::Ref<engine::Label> day;
    engine::Ref<engine::Label> money;
    /// Before and after it has been taken.
    engine::Ref<engine::UiImage> image;
    engine::Ref<engine::UiImage> hasImage;
    int coins = 0;
    /// Keeps the amount a surprise until it is paid.
    bool hideMoney = false;
    engine::Ref<engine::Animator> showAnimator;
    engine::Asset<engine::AudioClip> sound;
    engine::Ref<engine::AudioSource> getCoinsAudio;
    engine::Color todayColor{1, 0, 0, 1};

    /// Shows it as taken on an earlier day.
    void SetToHasGet();
    /// Marks it as today's, and pays after a moment.
    void ShowAnimate();
    void PlayGetCoins();
    void PlaySound();

private:
    void OnCreate() override;
    // The claim is stored before the cell pays, so leaving or quitting in between must not lose the cash.
    void OnDestroy() override { PayWhatIsOwed(); }

    void PayWhatIsOwed();
    void ShowTaken(std::string_view amount);

    /// Set between the claim and the payment. It is held, because at quit its owner may go first.
    std::shared_ptr<UserDataRecord> owedTo;

    DESCRIBE(DayItem, Component, day, money, image, hasImage, coins, hideMoney, showAnimator, sound, getCoinsAudio,
             todayColor, SetToHasGet, ShowAnimate, PlayGetCoins, PlaySound)
};
