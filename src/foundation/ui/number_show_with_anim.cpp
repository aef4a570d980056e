/*
 * Counts a label from its shown number to a new one. OnEnable starts DoUpdate as a task and
 * OnDisable stops it; the override in moneyShow polls the player's money and offers it to
 * FreashCoins, which starts DoAnim on a change. FreshFlag closes that gate during a count, and
 * DoAnim's callback opens it again.
 */
#include "foundation/ui/number_show_with_anim.h"

#include "engine/audio/sounds.h"
#include "engine/ui/graphics/label.h"
#include "foundation/data/main.h"
#include "foundation/ui/ui_time.h"

using namespace engine;

namespace {

constexpr float countSeconds = 1;
constexpr float pollSeconds = 0.5f;

} // namespace

Task NumberShowWithAnim::DoAnim(Ref<Label> numberText, int from, int to, float time, std::function<void()> callback) {
    for (float timer = 0; time > 0 && timer <= time;) {
        timer += UiFrameTime();
        // From 100 to 200 in 1 second, a timer of 0.25 shows 125.
        numberText->SetText(ToText(Truncate(Saturate(timer / time) * (static_cast<float>(to) - from) + from)));
        co_await NextFrame();
    }
    // Sets the exact integer, free of float rounding, and is the only step when `time` is not
    // positive.
    numberText->SetText(ToText(to));
    if (callback)
        callback();
}

Task NumberShowWithAnim::WaitForRealSeconds(float time) {
    return RealSeconds(time);
}

void NumberShowWithAnim::FreashCoins(int targetNumber) {
    if (!FreshFlag)
        return;

    const int before = std::exchange(money, targetNumber);
    if (std::exchange(firstEnter, false)) {
        text->SetText(ToText(money));
    } else if (money != before) {
        FreshFlag = false;
        // Starts from the visible number, or from the previous value if the text does not parse.
        const int shown = ParseInt(text->Text()).value_or(before);
        StartTask(DoAnim(text, shown, money, countSeconds, [this] { FreshFlag = true; }));
        Sounds::Play(changeSound);
    }
}

void NumberShowWithAnim::StartUpdate() {
    StopUpdate();
    updating = StartTask(DoUpdate());
}

void NumberShowWithAnim::StopUpdate() {
    updating.Stop();
}

Task NumberShowWithAnim::DoUpdate() {
    co_await NextFrame();
}

void NumberShowWithAnim::OnEnable() {
    firstEnter = FreshFlag = true;
    StartUpdate();
}

void NumberShowWithAnim::OnDisable() {
    StopUpdate();
}

Task moneyShow::DoUpdate() {
    while (true) {
        FreashCoins(Main::User().money);
        for (float waited = 0; waited < pollSeconds; waited += UiFrameTime())
            co_await NextFrame();
    }
}
