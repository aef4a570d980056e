/*
 * Keeps the life points and tops them up from the refill timer. The count is held in gamePP, in
 * the stored setting and in playerLife, and SetLife writes all three so that the panels agree.
 */
#include "frontend/meters/pp_adder.h"

#include "engine/storage/stored_settings.h"
#include "foundation/data/kept_instance.h"
#include "foundation/data/main.h"

using namespace engine;

namespace {

bool IsFull() {
    return Main::User().gamePP.Get() >= Main::User().maxPP.Get();
}

} // namespace

Ref<PPAdder> PPAdder::GetSington() {
    return KeptInstance(sington, "PPAdderSington");
}

void PPAdder::AddPlayerLife(int amount) {
    if (!IsFull())
        SetLife(std::min<int>(Main::User().gamePP + amount, Main::User().maxPP));
}

void PPAdder::DecreasePLayerLife() {
    SetLife(std::max(Main::User().gamePP - 1, 0));
}

float PPAdder::SecondsToShow() const {
    return IsFull() ? 0 : nowLifeWaitTime;
}

void PPAdder::OnFirstFrame() {
    if (StartTimer("fristStart_Life", "lastRemainTime", Main::User().ppAddTime))
        StoredSettings::SetInt(lifeKey, Main::User().gamePP);
    playerLife = StoredSettings::Int(lifeKey);
}

void PPAdder::OnFrame() {
    // The due time stays put meanwhile, so waits that pass are paid out together once the flag is
    // set again.
    if (!waitToAddOne)
        return;

    // The timer is taken at full life too, so a point lost then returns after the rest of the
    // current wait.
    const Refill refill = TakeRefill();
    if (refill.units > 0)
        AddPlayerLife(refill.units);
    nowLifeWaitTime = refill.secondsLeft.value_or(nowLifeWaitTime);
}

void PPAdder::SetLife(int points) {
    Main::User().gamePP = points;
    StoredSettings::SetInt(lifeKey, points);
    playerLife = points;
}
