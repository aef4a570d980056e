/*
 * Notes the resting scales of two pieces at the first frame; each shake then halves a piece's
 * scale and lets it spring back.
 */
#include "frontend/screens/maps/unlock_animate.h"

#include "engine/tween/pose_tweens.h"

using namespace engine;

namespace {

constexpr float wobbleTime = 0.5f; // seconds
constexpr float lag = 0.1f;        // seconds by which the first piece follows the second

void Wobble(Transform& piece, Vec3 restScale) {
    piece.SetLocalScale(restScale / 2.0f);
    TweenScale(piece, restScale, wobbleTime).Eased(Ease::ElasticOut);
}

} // namespace

void UnlockAnimate::OnFirstFrame() {
    // Wobbles return to these stored scales, so a shake that interrupts another cannot leave a
    // piece small.
    s1 = list.at(0)->LocalScale();
    s2 = list.at(1)->LocalScale();
}

void UnlockAnimate::shake() {
    InvokeAfter(0, &UnlockAnimate::Play2);
    InvokeAfter(lag, &UnlockAnimate::Play1);
}

void UnlockAnimate::Play1() {
    Wobble(*list.at(0), s1);
}

void UnlockAnimate::Play2() {
    Wobble(*list.at(1), s2);
}
