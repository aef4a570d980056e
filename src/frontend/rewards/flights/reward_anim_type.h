#pragma once

#include "engine/render/texture.h"
#include "frontend/rewards/flights/get_reward_anim.h"

namespace engine {
class UiImage;
}

/// The flight for one kind of reward, with its label, icons and closing sound.
struct RewardAnimType {
    engine::Ref<GetRewardAnim> rewardAnim;
    /// Lies inside the flying text, so that each copy carries it.
    engine::Ref<engine::Label> infoText;
    bool setNativeSize = true;
    std::vector<engine::Ref<engine::UiImage>> icons;
    /// Empty for none.
    std::string animEndSoundEffect;

    static void Init(const std::vector<RewardAnimType>& list);
    /// Plays the first entry that flies to that kind of counter. Without one, the callback runs at once.
    static void PlayRewardAnim(const std::vector<RewardAnimType>& list, FinalPosition::PositionType finalPositionType,
                               const engine::Asset<engine::Texture>& iconSprite, std::string_view info,
                               std::function<void()> callback);

    /// Hides the animation's object.
    void Init() const;
    /// Without a sprite the icons stay as they are.
    void PlayRewardAnim(const engine::Asset<engine::Texture>& iconSprite, std::string_view info,
                        std::function<void()> callback) const;

    DESCRIBE_RECORD(RewardAnimType, rewardAnim, infoText, setNativeSize, icons, animEndSoundEffect)
};
