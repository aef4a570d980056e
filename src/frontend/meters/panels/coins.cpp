/*
 * Polls the player's cash into a label, so the text follows a change without being told, about
 * half a second late at most.
 */
#include "frontend/meters/panels/coins.h"

#include "engine/ui/graphics/label.h"
#include "foundation/data/main.h"
#include "frontend/rewards/shop.h"

using namespace engine;

namespace {

constexpr float secondsToFirstRefresh = 0.01f;
constexpr float secondsBetweenRefreshes = 0.5f;

} // namespace

void Coins::FreashCoins() {
    text->SetText(ToText(Main::User().money.Get()));
}

void Coins::OnShop() {
    Shop::Visit();
}

void Coins::OnFirstFrame() {
    InvokeEvery(secondsToFirstRefresh, secondsBetweenRefreshes, &Coins::FreashCoins);
}
