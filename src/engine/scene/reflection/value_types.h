/*
 * Gives each type that a field can have one ValueType object, through which untyped code handles
 * its values. TypeOf<T> returns that object; it casts the void pointers to T and calls the static
 * functions of Handling<T>. The specialisations of Handling for lists and holders call the
 * Handling of what they contain, so nested types work without further code. A record goes back to
 * its ClassInfo, which calls the ValueType of each field in turn.
 */
#pragma once

#include "engine/scene/reflection/class_info.h"

#include <optional>

// The types that a described field can have: whatever has ReadValue and WriteValue, Ref<T>, described records, events,
// and std::vector, std::optional and std::shared_ptr of those.
namespace engine {

template <class T>
const ValueType& TypeOf();

template <class T>
concept DescribedRecord = requires {
    typename T::DescribedAsRecord;
};

// For a class type both calls are also looked up through their arguments when the concept is
// checked, so its functions may be declared after this header.
template <class T>
concept PlainValue = requires(const Node& node, T& value) {
    ReadValue(node, value);
    WriteValue(value);
};

/// Unpacks the untyped calls for the types below, which say what to do in static functions.
template <class T, class Handling>
class TypedValueType final : public ValueType {
    // Nothing checks the cast: `value` must be the address of a T.
    void Read(void* value, const Node& node, const ReferenceScope& scope) const override {
        Handling::Read(*static_cast<T*>(value), node, scope);
    }
    Node Write(const void* value, const ReferenceScope& scope) const override {
        return Handling::Write(*static_cast<const T*>(value), scope);
    }
    void Clone(void* copy, const void* value, const CloneMap& map) const override {
        Handling::Clone(*static_cast<T*>(copy), *static_cast<const T*>(value), map);
    }
    std::string Inspect(const void* value, MemberPath path) const override {
        return Handling::Inspect(*static_cast<const T*>(value), path);
    }
};

template <class T>
struct Handling {
    static_assert(PlainValue<T>, "a described field needs ReadValue and WriteValue, or DESCRIBE_RECORD");

    static void Read(T& value, const Node& node, const ReferenceScope&) { ReadValue(node, value); }
    static Node Write(const T& value, const ReferenceScope&) { return WriteValue(value); }
    static void Clone(T& copy, const T& value, const CloneMap&) { copy = value; }
    // Goes through the written form, so a plain value is shown as it would stand in a file.
    static std::string Inspect(const T& value, MemberPath path) { return InspectNode(WriteValue(value), path); }
};

template <class T>
struct Handling<Ref<T>> {
    static void Read(Ref<T>& ref, const Node& node, const ReferenceScope& scope) {
        const Entity* target = scope.FindEntity(node, ClassOf<T>());
        // The path "none" gives no target, and the reference is emptied.
        ref = Ref<T>(target ? target->Id() : EntityId{});
    }
    static Node Write(Ref<T> ref, const ReferenceScope& scope) {
        // The target is fetched by id as an Entity, since converting a T* to one would need the
        // full definition of T.
        return Node::Scalar(scope.PathTo(Entity::WithId(ref.Id()), ClassOf<T>()));
    }
    // A reference to something inside the cloned object moves to its copy; any other keeps its
    // target.
    static void Clone(Ref<T>& copy, Ref<T> ref, const CloneMap& map) { copy = Ref<T>(map(ref.Id())); }
    static std::string Inspect(Ref<T> ref, MemberPath path) { return InspectEntity(Entity::WithId(ref.Id()), path); }
};

template <DescribedRecord T>
struct Handling<T> {
    static void Read(T& record, const Node& node, const ReferenceScope& scope) {
        ClassOf<T>().ReadFields(&record, node, scope);
    }
    static Node Write(const T& record, const ReferenceScope& scope) { return ClassOf<T>().WriteFields(&record, scope); }
    static void Clone(T& copy, const T& record, const CloneMap& map) { ClassOf<T>().CloneFields(&copy, &record, map); }
    static std::string Inspect(const T& record, MemberPath path) { return ClassOf<T>().Inspect(&record, path); }
};

template <class T>
struct Handling<std::vector<T>> {
    // The list in the file replaces the old entries instead of adding to them. Each entry starts
    // as a fresh T, so what the file omits has the default of T, not the value of an earlier
    // entry.
    static void Read(std::vector<T>& list, const Node& node, const ReferenceScope& scope) {
        list.clear();
        for (const Node& item : node.Items()) {
            T entry{};
            Handling<T>::Read(entry, item, scope);
            list.push_back(std::move(entry));
        }
    }
    static Node Write(const std::vector<T>& list, const ReferenceScope& scope) {
        Node items = Node::List();
        for (const T& entry : list)
            items.Append(Handling<T>::Write(entry, scope));
        return items;
    }
    // `copy` is emptied first, so it must not be the same object as `list`.
    static void Clone(std::vector<T>& copy, const std::vector<T>& list, const CloneMap& map) {
        copy.clear();
        for (const T& entry : list) {
            T copied{};
            Handling<T>::Clone(copied, entry, map);
            copy.push_back(std::move(copied));
        }
    }
    // With three entries "count" gives 3 and "2.name" asks the last entry for "name". An empty
    // path throws in EntryIndex.
    static std::string Inspect(const std::vector<T>& list, MemberPath path) {
        if (path.size() == 1 && path[0] == "count")
            return std::to_string(list.size());
        return Handling<T>::Inspect(list[EntryIndex(path, list.size())], path.subspan(1));
    }
};

/// A holder that may be empty, which is written `none`.
template <class Holder, class T, Holder (*make)()>
struct HolderHandling {
    // An object already held is read in place and keeps what the file does not mention; for a
    // shared_ptr its other owners see the change. A new one is made only when the holder is empty.
    static void Read(Holder& holder, const Node& node, const ReferenceScope& scope) {
        if (node.IsScalar() && node.Text() == "none")
            holder.reset();
        else
            Handling<T>::Read(holder ? *holder : *(holder = make()), node, scope);
    }
    static Node Write(const Holder& holder, const ReferenceScope& scope) {
        return holder ? Handling<T>::Write(*holder, scope) : Node::Scalar("none");
    }
    static void Clone(Holder& copy, const Holder& holder, const CloneMap& map) {
        // Always a new object, so a cloned shared_ptr does not share its record with the original.
        copy = holder ? make() : Holder();
        if (holder)
            Handling<T>::Clone(*copy, *holder, map);
    }
    static std::string Inspect(const Holder& holder, MemberPath path) {
        // An empty holder reads "none" for any path, even one that names no member.
        return holder ? Handling<T>::Inspect(*holder, path) : "none";
    }
};

template <class T>
std::optional<T> MakeOptional() {
    // `T{}` makes an optional that holds a value; a bare `{}` would make an empty one.
    return T{};
}

template <class T>
struct Handling<std::optional<T>> : HolderHandling<std::optional<T>, T, MakeOptional<T>> {};

// A record with a member `kind` is not handled here; its shared_ptr needs a Handling or a
// ReadValue and WriteValue of its own.
template <class T>
requires(DescribedRecord<T> && !requires { T::kind; }) struct Handling<std::shared_ptr<T>>
    : HolderHandling<std::shared_ptr<T>, T, std::make_shared<T>> {
};

// There is one object per type for the whole program, so its address also identifies the type,
// which FieldOf relies on.
template <class T>
const ValueType& TypeOf() {
    static constexpr TypedValueType<T, Handling<T>> type;
    return type;
}

/// A described record can also be read from a data file and written to one.
template <DescribedRecord T>
void ReadValue(const Node& node, T& record) {
    // The empty scope has neither `self` nor `top`, so there is no object from which a reference
    // could be looked up.
    Handling<T>::Read(record, node, {});
}

template <DescribedRecord T>
Node WriteValue(const T& record) {
    return Handling<T>::Write(record, {});
}

/// The field of that name in an entity, or none when there is no such field of type T.
template <class T>
T* FieldOf(Entity& entity, std::string_view name) {
    const Field* field = entity.Class().FindField(name);
    // The type must match exactly, as the pointer is cast without conversion: asking for a float
    // where the field is an int gives null. The result points into the entity and is valid no
    // longer than it.
    return field && field->type == &TypeOf<T>() ? static_cast<T*>(field->In(&entity)) : nullptr;
}

} // namespace engine
