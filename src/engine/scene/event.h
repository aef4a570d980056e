#pragma once

#include "engine/scene/reflection/value_types.h"

#include <functional>

namespace engine {

/// What every Event has, whatever value it carries.
class EventList {
public:
    struct Listener {
        /// The listener ends with its owner.
        Ref<Entity> owner;
        /// The described operation that is called; none for other code.
        const Operation* operation = nullptr;
        /// None for a listener from content.
        std::function<void(const Argument&)> code;
        /// Passed in place of the event's value, and how content wrote it.
        Argument fixed;
        std::shared_ptr<const Node> fixedAsWritten;
    };

    const std::vector<Listener>& Listeners() const { return listeners; }
    /// Removes what code has added, for one owner or for all. Listeners from content stay.
    void Remove(const Entity* owner);
    void RemoveAll();

    // Only listeners from content are read, written and cloned.
    void Read(const Node& calls, const ReferenceScope& scope, bool carriesValue);
    Node Write(const ReferenceScope& scope) const;
    void CloneFrom(const EventList& original, const CloneMap& map);

protected:
    void AddCode(Entity& owner, MemberPointer operation, std::function<void(const Argument&)> code);
    void RaiseWith(const Argument& value) const;

private:
    std::vector<Listener> listeners;
};

/// A list of listeners, from content or from code, that are called in order with at most one value.
template <class... Value>
requires(sizeof...(Value) <= 1) class Event : public EventList {
public:
    void Raise(const Value&... value) const { RaiseWith(Argument(value...)); }

    /// `button->onClick.Add(this, &Cab::OnHorn)`. Bind a described operation where there is one: scripts press it by
    /// name.
    template <class Owner, class Result, class Base>
    void Add(Owner* owner, Result (Base::*operation)()) {
        AddCode(*owner, MemberPointer(operation), [=](const Argument&) { (owner->*operation)(); });
    }

    /// The operation gets the event's value.
    template <class Owner, class Result, class Base, class Parameter>
    requires(sizeof...(Value) == 1) void Add(Owner* owner, Result (Base::*operation)(Parameter)) {
        AddCode(*owner, MemberPointer(operation),
                [=](const Argument& value) { (owner->*operation)(value.As<Parameter>()); });
    }

    /// The operation gets a fixed argument.
    template <class Owner, class Result, class Base, class Parameter>
    void Add(Owner* owner, Result (Base::*operation)(Parameter), Argument fixed) {
        AddCode(*owner, MemberPointer(operation), [=](const Argument&) { (owner->*operation)(fixed.As<Parameter>()); });
    }

    void Add(Entity* owner, std::function<void(Value...)> code) {
        AddCode(*owner, {},
                [code = std::move(code)]([[maybe_unused]] const Argument& value) { code(value.As<Value>()...); });
    }
};

template <class... Value>
struct Handling<Event<Value...>> {
    static void Read(EventList& event, const Node& node, const ReferenceScope& scope) {
        event.Read(node, scope, sizeof...(Value) > 0);
    }
    static Node Write(const EventList& event, const ReferenceScope& scope) { return event.Write(scope); }
    static void Clone(EventList& copy, const EventList& event, const CloneMap& map) { copy.CloneFrom(event, map); }
    static std::string Inspect(const EventList& event, MemberPath) { return std::to_string(event.Listeners().size()); }
};

} // namespace engine
