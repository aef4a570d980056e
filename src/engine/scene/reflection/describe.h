/*
 * Turns the member list of a DESCRIBE macro into a filled ClassInfo. The macro writes a DescribeTo
 * function that passes each member's name and pointer to Describer::Add, where overload resolution
 * decides whether it becomes a field, an operation or a property. Add stores the pointer as bare
 * bytes, next to a function that still knows its type and can use it on an untyped owner. All this
 * runs during static initialisation, when `isDescribed` gets its value in the source file that
 * shares the header's name.
 */
#pragma once

#include "engine/scene/reflection/value_types.h"

/// Declares a component, last in its class: its name in content, its base, and the members that are reached by name.
///  - Fields are loaded, cloned, written and inspected.
///  - Operations, with one parameter at most, answer messages and can be bound to events. Of overloads, the one
///    without a parameter is taken.
///  - Const getters, static getters, PerRun and StaticRef fields can be inspected.
#define DESCRIBE(Self, Base, ...)                                                                                      \
public:                                                                                                                \
    const ::engine::ClassInfo& Class() const override {                                                                \
        return ::engine::ClassOf<Self>();                                                                              \
    }                                                                                                                  \
    DESCRIBE_MEMBERS(Self, describer.template Derive<Base>(), __VA_ARGS__)

/// Declares a plain record, so that it can be a field. A derived record lists its inherited members too.
#define DESCRIBE_RECORD(Self, ...)                                                                                     \
public:                                                                                                                \
    using DescribedAsRecord = void;                                                                                    \
    DESCRIBE_MEMBERS(Self, , __VA_ARGS__)

// Name comes first, as it registers the class. For a record `first` is empty. IsDescribedHere need
// not be called: naming `isDescribed` in its body is enough to instantiate that variable, and its
// initialiser runs the description.
#define DESCRIBE_MEMBERS(Self, first, ...)                                                                             \
    template <class Describer>                                                                                         \
    static void DescribeTo(Describer describer) {                                                                      \
        describer.Name(#Self);                                                                                         \
        first;                                                                                                         \
        __VA_OPT__(DESCRIBE_SCAN(DESCRIBE_EACH(Self, __VA_ARGS__)))                                                    \
    }                                                                                                                  \
    [[maybe_unused]] static bool IsDescribedHere() {                                                                   \
        return ::engine::isDescribed<Self, ::engine::StemOf(__FILE__) == ::engine::StemOf(__BASE_FILE__)>;             \
    }

// The preprocessor cannot recurse, so each scan of the text takes in one more member; there are enough for 85.
#define DESCRIBE_EACH(Self, member, ...)                                                                               \
    describer.Add(#member, &Self::member, 0);                                                                          \
    __VA_OPT__(DESCRIBE_NEXT DESCRIBE_CALL(Self, __VA_ARGS__))
// While DESCRIBE_EACH is being expanded its own name is not expanded again. So it leaves
// DESCRIBE_NEXT behind, separated from its parentheses by DESCRIBE_CALL; only the next scan sees
// `DESCRIBE_NEXT ()`, turns it into DESCRIBE_EACH and takes the next member.
#define DESCRIBE_NEXT() DESCRIBE_EACH
#define DESCRIBE_CALL ()
// The 64 scans by DESCRIBE_SCAN1, 16 by DESCRIBE_SCAN4, 4 by DESCRIBE_SCAN16 and this one add up
// to 85. A longer list leaves macro names in the code, which then fails to compile.
#define DESCRIBE_SCAN(...) DESCRIBE_SCAN16(DESCRIBE_SCAN16(DESCRIBE_SCAN16(DESCRIBE_SCAN16(__VA_ARGS__))))
#define DESCRIBE_SCAN16(...) DESCRIBE_SCAN4(DESCRIBE_SCAN4(DESCRIBE_SCAN4(DESCRIBE_SCAN4(__VA_ARGS__))))
#define DESCRIBE_SCAN4(...) DESCRIBE_SCAN1(DESCRIBE_SCAN1(DESCRIBE_SCAN1(DESCRIBE_SCAN1(__VA_ARGS__))))
#define DESCRIBE_SCAN1(...) __VA_ARGS__

namespace engine {

// Turns the node into the one form that Argument::As<Parameter> later accepts. An entity is stored
// by its id, and the path "none" gives an empty reference. Fail has to throw, since that branch
// returns nothing.
template <class Parameter>
Argument ReadArgument(const Node& node, const ReferenceScope& scope) {
    using Plain = std::remove_cvref_t<Parameter>;
    if constexpr (NamesEntity<Parameter>)
        return scope.FindEntity(node, ClassOf<PointeeOf<Parameter>>());
    else if constexpr (std::same_as<Plain, std::string_view>)
        return node.Text();
    else if constexpr (PlainValue<Plain>)
        return node.As<Plain>();
    else
        node.Fail("this operation's argument cannot be given in a file");
}

// Entities are tested first because they have no ValueType. A pointer is followed until a value is
// reached, and a null one reads "none".
template <class T>
std::string InspectResult(const T& result, MemberPath path) {
    if constexpr (std::is_base_of_v<Entity, T>)
        return InspectEntity(&result, path);
    else if constexpr (std::is_pointer_v<T>)
        return result ? InspectResult(*result, path) : "none";
    else
        return TypeOf<T>().Inspect(&result, path);
}

/// Fills in the ClassInfo of Self for DESCRIBE. The last parameter of Add only ranks the overloads.
template <class Self>
class Describer {
public:
    void Name(std::string_view name) {
        info.name = name;
        if constexpr (std::is_base_of_v<Entity, Self>)
            info.Register();
    }

    template <class Base>
    void Derive() {
        static_assert(std::is_base_of_v<Base, Self>);
        // Only the address of the base's info is taken, so the base may be described later than
        // this class.
        info.base = &ClassOf<Base>();
        // An abstract component, or one without a public default constructor, keeps a null `make`.
        if constexpr (std::is_base_of_v<Component, Self> && std::is_default_constructible_v<Self>)
            info.make = [] { return std::unique_ptr<Component>(new Self()); };
    }

    // A pointer to a member function also matches `T Owner::*`, so functions are ruled out here.
    // For an inherited member Owner is the base that declares it, while the cast in Of still goes
    // to Self.
    template <class T, class Owner>
    requires(!std::is_function_v<T>) void Add(std::string_view name, T Owner::*field, int) {
        info.fields.push_back({name, MemberPointer(field), &TypeOf<T>(), [](MemberPointer pointer, void* owner) {
                                   return static_cast<void*>(&(Of(owner).*pointer.As<T Owner::*>()));
                               }});
    }

    // The macro passes 0, an int, which fits this overload exactly but must be converted for those
    // that take a long. Of `Open()` and `Open(float)`, the first is therefore taken. A result, if
    // there is one, is dropped when the operation is called.
    template <class Result, class Owner>
    void Add(std::string_view name, Result (Owner::*operation)(), int) {
        AddOperation(name, operation);
    }

    template <class Result, class Owner, class Parameter>
    void Add(std::string_view name, Result (Owner::*operation)(Parameter), long) {
        AddOperation<Parameter>(name, operation);
    }

    template <class Result, class Owner, class Parameter>
    void Add(std::string_view name, Result (Owner::*operation)(Parameter) const, long) {
        AddOperation<Parameter>(name, operation);
    }

    template <class Result, class Parameter>
    void Add(std::string_view name, Result (*operation)(Parameter), long) {
        AddOperation<Parameter>(name, operation);
    }

    // A const function without a parameter is an operation when it returns void, otherwise a
    // getter.
    template <class Result, class Owner>
    void Add(std::string_view name, Result (Owner::*getter)() const, int) {
        AddOperationOrGetter<Result>(name, getter);
    }

    template <class Result>
    void Add(std::string_view name, Result (*getter)(), int) {
        AddOperationOrGetter<Result>(name, getter);
    }

    template <class T>
    void Add(std::string_view name, const PerRun<T>* field, int) {
        // The first star reaches the PerRun object, the second the value in it. This happens at
        // each inspection, so the current value is shown.
        info.properties.push_back(
            {name, MemberPointer(field), true, [](MemberPointer at, const void*, MemberPath path) {
                 return InspectResult(**at.As<const PerRun<T>*>(), path);
             }});
    }

    template <class T>
    void Add(std::string_view name, const StaticRef<T>* field, int) {
        info.properties.push_back(
            {name, MemberPointer(field), true, [](MemberPointer at, const void*, MemberPath path) {
                 // As a Ref<T> the target is inspected like a reference field, and reads "none"
                 // when the entity is gone.
                 return InspectResult(Ref<T>(*at.As<const StaticRef<T>*>()), path);
             }});
    }

private:
    // An entity's `owner` was an Entity* before it became void*, so it must be cast back to
    // exactly that first. Going straight to Self* would give a wrong address where the Entity part
    // does not lie at the start of Self.
    static Self& Of(void* owner) {
        if constexpr (std::is_base_of_v<Entity, Self>)
            return *static_cast<Self*>(static_cast<Entity*>(owner));
        else
            return *static_cast<Self*>(owner);
    }

    // A static function never touches `owner`, which may then be null. The result keeps its
    // reference, so a getter that returns one causes no copy here.
    template <class Pointer, class... Arguments>
    static decltype(auto) Call(MemberPointer pointer, void* owner, Arguments&&... arguments) {
        if constexpr (std::is_member_pointer_v<Pointer>)
            return (Of(owner).*pointer.As<Pointer>())(std::forward<Arguments>(arguments)...);
        else
            return pointer.As<Pointer>()(std::forward<Arguments>(arguments)...);
    }

    template <class... Parameter, class Pointer>
    void AddOperation(std::string_view name, Pointer operation) {
        // The lambda captures nothing, as it must become a plain function pointer; the operation
        // comes back out of `pointer`. Without a Parameter both packs are empty: the argument is
        // ignored and `readArgument` stays null.
        const auto call = [](MemberPointer pointer, void* owner, [[maybe_unused]] const Argument& argument) {
            Call<Pointer>(pointer, owner, argument.As<Parameter>()...);
        };
        info.operations.push_back(
            {name, MemberPointer(operation), !std::is_member_pointer_v<Pointer>, call, &ReadArgument<Parameter>...});
    }

    template <class Result, class Pointer>
    void AddOperationOrGetter(std::string_view name, Pointer getter) {
        if constexpr (std::is_void_v<Result>) {
            AddOperation(name, getter);
        } else {
            const auto inspect = [](MemberPointer pointer, const void* owner, MemberPath path) {
                // The const_cast only lets getters share Call with operations; the member
                // functions that get here are const themselves.
                return InspectResult(Call<Pointer>(pointer, const_cast<void*>(owner)), path);
            };
            info.properties.push_back({name, MemberPointer(getter), !std::is_member_pointer_v<Pointer>, inspect});
        }
    }

    // A reference to the one info of Self, so passing the Describer by value still fills the same
    // object.
    ClassInfo& info = ClassOf<Self>();
};

// The result only serves to initialise `isDescribed`.
template <class Self>
bool Describe() {
    Self::DescribeTo(Describer<Self>());
    return true;
}

// A description is slow to compile, so only the .cpp file named like the class's header does that, not every file that
// includes it. The build supplies such a file where there is none.
template <class Self, bool inThisFile>
inline const bool isDescribed = false;
template <class Self>
inline const bool isDescribed<Self, true> = Describe<Self>();

// Cuts off the folders and everything from the first dot: "scene/door.h" and "src/door.cpp" both
// give "door". Without a slash, npos + 1 wraps to 0 and nothing is removed.
consteval std::string_view StemOf(std::string_view file) {
    file.remove_prefix(file.rfind('/') + 1);
    return file.substr(0, file.find('.'));
}

} // namespace engine
