/*
 * Passes each pointer callback on as the matching event, without the pointer's details, so
 * listeners learn only that it happened.
 */
#include "engine/ui/pointers/pointer_relay.h"

namespace engine {

void PointerRelay::OnPressed(const Pointer&) {
    pressed.Raise();
}

void PointerRelay::OnReleased(const Pointer&) {
    released.Raise();
}

void PointerRelay::OnClicked(const Pointer&) {
    clicked.Raise();
}

void PointerRelay::OnEntered(const Pointer&) {
    entered.Raise();
}

void PointerRelay::OnLeft(const Pointer&) {
    left.Raise();
}

} // namespace engine
