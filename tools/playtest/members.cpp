/*
 * Resolves a word such as "Cover.OnProMode" to a class and a member, and calls operations by that
 * name. `MemberName` checks the class when it is built, but leaves the member as text for its user
 * to look up. `Call` then finds the operation, checks that an argument is given exactly when one
 * is wanted, picks the component and reads the argument with that component's object as the scope.
 */
#include "playtest/members.h"

#include "playtest/arguments.h"

namespace playtest {
namespace {

using namespace engine;

/// A single-instance service is made by asking for it.
Component* FindOrAskFor(const MemberName& name) {
    // Reading the static "Instance" property is done for its side effect, so the value is dropped.
    // The scene is searched again afterwards, and the result can still be null, which `Call`
    // checks.
    const Property* accessor = name.owner->FindProperty("Instance");
    if (!name.FirstComponent() && accessor && accessor->isStatic)
        accessor->inspect(accessor->pointer, nullptr, {});
    return name.FirstComponent();
}

// Text that starts with "[" is parsed as a list; anything else is kept whole as one scalar.
Node ToNode(const std::string& argument) {
    return argument.starts_with('[') ? Node::Parse(argument, "the argument") : Node::Scalar(argument);
}

} // namespace

MemberName::MemberName(std::string_view word) {
    const size_t point = word.find('.');
    // Both "Cover" and "Cover." fail here: the first has no point, the second has nothing after
    // it.
    if (point == word.npos || point + 1 == word.size())
        Fail("wanted a class, a point and a member, found \"{}\"", word);

    owner = ClassInfo::Named(word.substr(0, point));
    if (!owner)
        FailUnknown("class", word.substr(0, point), ClassInfo::AllNames());
    // The split is at the first point, so "Garage.buses.0.price" gives "Garage" and
    // "buses.0.price".
    member = word.substr(point + 1);
}

Component* MemberName::FirstComponent() const {
    SceneObject* holder =
        SearchScene(Among::All, [this](SceneObject& object) { return object.Get(*owner) != nullptr; });
    return holder ? holder->Get(*owner) : nullptr;
}

void Call(const MemberName& name, const std::optional<std::string>& argument) {
    const Operation* operation = name.owner->FindOperation(name.member);
    if (!operation)
        FailUnknown("operation", name.member, name.owner->OperationNames());
    if (argument.has_value() != (operation->readArgument != nullptr))
        Fail("{} takes {} argument", name.member, argument ? "no" : "an");

    // A static operation runs without a component and does not cause one to be made; if one
    // exists, its object still serves as the scope.
    Component* target = operation->isStatic ? name.FirstComponent() : FindOrAskFor(name);
    if (!target && !operation->isStatic)
        Fail("there is no {} in the scene \"{}\"", name.owner->name, Scenes::ActiveName());

    const ReferenceScope scope{target ? &target->Object() : nullptr};
    const Argument value = argument ? operation->readArgument(ToNode(*argument), scope) : Argument();
    operation->call(operation->pointer, static_cast<Entity*>(target), value);
}

} // namespace playtest
