#pragma once

#include "engine/ui/pointers/pointer_relay.h"

/// Lets code hear what pointers do on any on-screen object. Each event carries that object.
class EventTriggerListener : public engine::PointerRelay {
public:
    using Callback = engine::Event<engine::SceneObject*>;

    Callback onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect;

    /// The object's forwarder, which is added if it has none.
    static EventTriggerListener& Get(engine::SceneObject& object) { return object.GetOrAdd<EventTriggerListener>(); }

    /// Pointers select nothing by themselves, so these two come from whoever keeps a selection.
    void OnSelect() { onSelect.Raise(&Object()); }
    void OnUpdateSelect() { onUpdateSelect.Raise(&Object()); }

private:
    void OnCreate() override;

    DESCRIBE(EventTriggerListener, PointerRelay, onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect,
             OnSelect, OnUpdateSelect)
};
