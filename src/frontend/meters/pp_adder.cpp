#include "frontend/meters/pp_adder.h"

#include "engine/storage/stored_settings.h"
#include "foundation/data/kept_instance.h"
#include "foundation/data/main.h"

using namespace engine;

namespace {

UserDataRecord& User() {
    return *Main::Sington()->GetUserData();
}

bool IsFull() {
    return User().gamePP.Get() >= User().maxPP.Get();
}

} // namespace

Ref<PPAdder> PPAdder::GetSington() {
    return KeptInstance(sington, "PPAdderSington");
}

void PPAdder::AddPlayerLife(int amount) {
    if (!IsFull())
        SetLife(std::min<int>(User().gamePP + amount, User().maxPP));
}

void PPAdder::DecreasePLayerLife() {
    SetLife(std::max(User().gamePP - 1, 0));
}

float PPAdder::SecondsToShow() const {
    return IsFull() ? 0 : nowLifeWaitTime;
}

void PPAdder::OnFirstFrame() {
    if (StartTimer("fristStart_Life", "lastRemainTime", User().ppAddTime))
        StoredSettings::SetInt(lifeKey, User().gamePP);
    playerLife = StoredSettings::Int(lifeKey);
}

void PPAdder::OnFrame() {
    if (!waitToAddOne)
        return;

    const Refill refill = TakeRefill();
    if (refill.units > 0)
        AddPlayerLife(refill.units);
    nowLifeWaitTime = refill.secondsLeft.value_or(nowLifeWaitTime);
}

void PPAdder::SetLife(int points) {
    User().gamePP = points;
    StoredSettings::SetInt(lifeKey, points);
    playerLife = points;
}
