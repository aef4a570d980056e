/*
 * Stops game time on the first frame; once readOver is set, a press destroys the object and
 * resumes the game.
 */
#include "driving/level/hud/tip.h"

#include "driving/level/car_park_game_rule.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "foundation/audio_time/time_manager.h"

using namespace engine;

namespace {

constexpr float readingTime = 1; // seconds

} // namespace

void Tip::PauseForReading(const Component& owner, bool& readOver) {
    TimeManager::SetScale(0);
    // Unscaled, since at scale 0 a timer on game time would never end.
    CallAfter(&owner, readingTime, [&readOver] { readOver = true; }).Unscaled();
}

void Tip::OnFrame() {
    if (readOver && Input::WasPointerPressed()) {
        Object().Destroy();
        CarParkGameRule::Resume();
    }
}
