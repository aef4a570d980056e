#include "frontend/rewards/shop.h"

#include "foundation/data/main.h"
#include "foundation/sceneflow/change_scene.h"
#include "foundation/sceneflow/loading.h"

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
