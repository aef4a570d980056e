/*
 * Fills in the life panel from PPAdder: the countdown each frame, and an ad offer worth one point.
 */
#include "frontend/meters/panels/pp_adder_canvas.h"

#include "engine/ui/graphics/label.h"
#include "frontend/meters/oil_adder.h"
#include "frontend/meters/pp_adder.h"

using namespace engine;

namespace {

constexpr int mostPointsForAnOffer = 9;

} // namespace

void PPAdderCanvas::SetTime(Label& text, float seconds) {
    OilAdder::SetTime(text, seconds);
}

void PPAdderCanvas::CheckBuyState() {
    // The offer is covered from 10 points up, whatever maxPP is.
    watchADsMask->SetActive(PPAdder::GetSington()->playerLife > mostPointsForAnOffer);
}

void PPAdderCanvas::FreshTime() {
    SetTime(*remainTime_OneLife, PPAdder::GetSington()->SecondsToShow());
}

void PPAdderCanvas::Refill() {
    PPAdder::GetSington()->AddPlayerLife(1);
}
