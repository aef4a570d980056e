/*
 * Holds an event's listeners, which come from content as named operations or from code as
 * functions, and calls them in list order. Read, Write and CloneFrom deal with the content kind,
 * Remove and RemoveAll with the code kind; a set `code` tells them apart. Owners are weakly held,
 * so each use must first check that the owner is still there.
 */
#include "engine/scene/event.h"

#include "engine/scene/running/hooks.h"

#include <fmt/format.h>

namespace engine {
namespace {

using Listener = EventList::Listener;

// Takes either plain text that names an owner and operation, or a map with that text under `call`
// and an argument under `with`. The argument must be there if the operation takes one and the
// event carries no value, and must not be there if the operation takes none.
Listener ReadListener(const Node& node, const ReferenceScope& scope, bool carriesValue) {
    if (node.IsMap())
        node.AllowKeys({"call", "with"});
    const Node& call = node.IsMap() ? node["call"] : node;
    const Node* with = node.IsMap() ? node.Find("with") : nullptr;

    const auto [owner, name] = scope.FindMember(call.Text(), call);
    const Operation* operation = owner.Class().FindOperation(name);
    if (!operation)
        call.FailUnknown(fmt::format("operation of {}", owner.Class().name), name, owner.Class().OperationNames());
    if (with && !operation->readArgument)
        with->Fail(fmt::format("{} takes no argument", name));
    if (!with && operation->readArgument && !carriesValue)
        call.Fail(fmt::format("{} needs an argument: write {{call: ..., with: ...}}", name));

    // With `fixed` left empty, RaiseWith hands over the event's own value.
    if (!with)
        return {&owner, operation};
    return {&owner, operation, nullptr, operation->readArgument(*with, scope), std::make_shared<Node>(*with)};
}

Node WriteListener(const Listener& listener, const std::string& ownerPath, const ReferenceScope& scope) {
    // A path that ends in a slash gets no second one: "/" leads to "/Door.Open", and "/House" to
    // "/House/Door.Open".
    const std::string_view separator = ownerPath.ends_with('/') ? "" : "/";
    Node node = Node::Map();
    node.Set("call", Node::Scalar(fmt::format("{}{}{}.{}", ownerPath, separator, listener.owner->Class().name,
                                              listener.operation->name)));

    // A reference is written from its present target, because cloning may have pointed it
    // elsewhere than the text that was read. Other arguments go back as they were written.
    if (const auto* target = listener.fixed.Holds<Ref<Entity>>())
        node.Set("with", Node::Scalar(*target ? scope.PathTo(target->Get(), (*target)->Class()) : "none"));
    else if (listener.fixedAsWritten)
        node.Set("with", *listener.fixedAsWritten);
    return node;
}

} // namespace

void EventList::AddCode(Entity& owner, MemberPointer operation, std::function<void(const Argument&)> code) {
    // Dropping ended owners here keeps a long-lived event from filling up with them. Equal
    // listeners are not merged, so adding one twice calls it twice.
    std::erase_if(listeners, [](const Listener& listener) { return !listener.owner; });
    listeners.push_back({&owner, owner.Class().FindOperation(operation), std::move(code)});
}

void EventList::Remove(const Entity* owner) {
    std::erase_if(listeners, [&](const Listener& listener) { return listener.code && listener.owner.Get() == owner; });
}

void EventList::RemoveAll() {
    std::erase_if(listeners, [](const Listener& listener) { return listener.code != nullptr; });
}

void EventList::RaiseWith(const Argument& value) const {
    // A copy, because a listener may change the list.
    for (const Listener& listener : std::vector(listeners)) {
        // Tested at each turn, since an earlier listener may have destroyed this owner. Because
        // the loop runs over a copy, a listener removed during the raise is still called this
        // time, and one added waits for the next.
        if (!listener.owner)
            continue;
        Guarded(listener.owner.Get(), [&] {
            if (listener.code)
                listener.code(value);
            else
                listener.operation->Call(*listener.owner, listener.fixed.IsEmpty() ? value : listener.fixed);
        });
    }
}

void EventList::Read(const Node& calls, const ReferenceScope& scope, bool carriesValue) {
    // This drops listeners added by code as well, so code must add its own after the content is
    // read.
    listeners.clear();
    for (const Node& call : calls.OneOrMore())
        listeners.push_back(ReadListener(call, scope, carriesValue));
}

Node EventList::Write(const ReferenceScope& scope) const {
    Node calls = Node::List();
    for (const Listener& listener : listeners) {
        if (listener.code || !listener.owner)
            continue;
        // A listener whose owner has no path in this scope is left out.
        if (const std::string path = scope.PathTo(listener.owner.Get(), listener.owner->Class()); path != "none")
            calls.Append(WriteListener(listener, path, scope));
    }
    return calls;
}

void EventList::CloneFrom(const EventList& original, const CloneMap& map) {
    listeners = original.listeners;
    // Functions added by code may have captured the original's objects, so the copy must not keep
    // them. The rest are pointed at the owners and targets that the map gives.
    RemoveAll();
    for (Listener& listener : listeners) {
        listener.owner = Ref<Entity>(map(listener.owner.Id()));
        if (const auto* target = listener.fixed.Holds<Ref<Entity>>())
            listener.fixed = Ref<Entity>(map(target->Id()));
    }
}

} // namespace engine
