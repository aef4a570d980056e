/*
 * Passes the relay's plain pointer events on as callbacks that carry the object.
 */
#include "driving/vehicle/controls/event_trigger_listener.h"

void EventTriggerListener::OnCreate() {
    const auto forward = [this](engine::Event<>& event, Callback& callback) {
        // Holding the callback by reference works because it is a member of this same listener.
        event.Add(this, [this, &callback] { callback.Raise(&Object()); });
    };
    forward(clicked, onClick);
    forward(pressed, onDown);
    forward(entered, onEnter);
    forward(left, onExit);
    forward(released, onUp);
}
