/*
 * Picks from a list of configured flights the one aimed at a given counter, fills in its icons and
 * passes it to GetRewardAnim with a callback that adds a closing sound. The caller's callback is
 * handed on whether or not an entry matches, so a reward that depends on it does not hang on the
 * list being complete.
 */
#include "frontend/rewards/flights/reward_anim_type.h"

#include "engine/ui/graphics/ui_image.h"
#include "foundation/audio_time/sound_setting.h"
#include "foundation/ui/toggle_active.h"

using namespace engine;

void RewardAnimType::Init(const std::vector<RewardAnimType>& list) {
    for (const RewardAnimType& entry : list)
        entry.Init();
}

void RewardAnimType::PlayRewardAnim(const std::vector<RewardAnimType>& list,
                                    FinalPosition::PositionType finalPositionType, const Asset<Texture>& iconSprite,
                                    std::string_view info, std::function<void()> callback) {
    const auto match = std::ranges::find_if(list, [=](const RewardAnimType& entry) {
        // An entry without an animation can never match, and the test must come first because the
        // second half reads through the reference.
        return entry.rewardAnim && entry.rewardAnim->finalPositionType == finalPositionType;
    });
    if (match == list.end())
        GetRewardAnim::InvokeAction(callback);
    else
        match->PlayRewardAnim(iconSprite, info, std::move(callback));
}

void RewardAnimType::Init() const {
    ToggleActive(rewardAnim, false);
}

void RewardAnimType::PlayRewardAnim(const Asset<Texture>& iconSprite, std::string_view info,
                                    std::function<void()> callback) const {
    if (iconSprite) {
        for (const Ref<UiImage> icon : icons) {
            icon->sprite = iconSprite;
            if (setNativeSize)
                icon->TakeNativeSize();
        }
    }

    // The lambda copies the sound's name and the callback and keeps no pointer to this entry,
    // since it may run long after this call has returned.
    GetRewardAnim::PlayRewardAnim(info, infoText, rewardAnim, [sound = animEndSoundEffect, callback] {
        if (!sound.empty())
            SoundSetting::PlaySound(sound);
        GetRewardAnim::InvokeAction(callback);
    });
}
