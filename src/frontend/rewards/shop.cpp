#include "frontend/rewards/shop.h"

#include "engine/ui/graphics/label.h"
#include "foundation/data/main.h"
#include "foundation/sceneflow/change_scene.h"
#include "foundation/sceneflow/loading.h"
#include "frontend/rewards/flights/get_reward_anim.h"

using namespace engine;

namespace {

constexpr std::string_view shopScene = "Shop";
constexpr int videoReward = 5000;

} // namespace

void Shop::Visit() {
    if (Scenes::ActiveName() != shopScene)
        ChangeScene::StartChange(shopScene);
}

void Shop::Back() {
    const std::string last = *ChangeScene::lastSceneName;
    if (last == "Garage")
        Loading::LoadScene(last);
    else
        ChangeScene::StartChange(last.empty() ? "Cover" : last);
}

void Shop::GetVideoRew() {
    Main::EarnMoney(videoReward);
}

void Shop::GetOfferWallReward(int total) {
    // Paid in the frame of the claim, which also stores it, so that neither can be lost without the other.
    Main::EarnMoney(total);
    GetRewardAnim::PlayRewardAnim(total, offerWallRewardText, offerWallRewardAnim, {});
}
