#pragma once

#include "engine/core/node.h"
#include "engine/scene/reflection/argument.h"

#include <array>
#include <cstring>
#include <map>
#include <span>

namespace engine {

class Component;
class SceneObject;

/// Where a content file's references are looked up: from the object they are written on, or from the file's top.
struct ReferenceScope {
    SceneObject* self = nullptr;
    SceneObject* top = nullptr;

    struct Member {
        Entity& owner;
        std::string_view name;
    };

    // These throw ContentError.
    SceneObject& FindObject(std::string_view path, const Node& where) const;
    /// None for the path "none".
    Entity* FindEntity(const Node& path, const ClassInfo& wanted) const;
    /// Reads "path/Class.member". The owner is the first of that class on the object or below it.
    Member FindMember(std::string_view text, const Node& where) const;

    /// The path that leads to the target; "none" for one outside the file.
    std::string PathTo(const Entity* target, const ClassInfo& wanted) const;
};

/// The copy of each entity of an object that is being cloned.
struct CloneMap {
    std::map<EntityId, EntityId> copies;

    /// What lies outside the original stays as it is.
    EntityId operator()(EntityId original) const;
};

/// The rest of a dotted name such as "cameraList.0.distance".
using MemberPath = std::span<const std::string_view>;

/// How values of one type are read, written, cloned and inspected.
class ValueType {
public:
    virtual void Read(void* value, const Node& node, const ReferenceScope& scope) const = 0;
    virtual Node Write(const void* value, const ReferenceScope& scope) const = 0;
    virtual void Clone(void* copy, const void* value, const CloneMap& map) const = 0;
    /// Throws std::invalid_argument for a path that leads nowhere.
    virtual std::string Inspect(const void* value, MemberPath path) const = 0;
};

/// Any pointer to a member or a function, with its type put aside.
class MemberPointer {
public:
    MemberPointer() = default;

    template <class Pointer>
    explicit MemberPointer(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof bytes);
        std::memcpy(bytes.data(), &pointer, sizeof pointer);
    }

    template <class Pointer>
    Pointer As() const {
        Pointer pointer;
        std::memcpy(&pointer, bytes.data(), sizeof pointer);
        return pointer;
    }

    bool operator==(const MemberPointer&) const = default;

private:
    std::array<char, 2 * sizeof(void*)> bytes{};
};

// The `owner` of the three kinds of member is the record, or the entity as an Entity*.

struct Field {
    std::string_view name;
    MemberPointer pointer;
    const ValueType* type;
    void* (*locate)(MemberPointer, void* owner);

    void* In(const void* owner) const { return locate(pointer, const_cast<void*>(owner)); }
};

struct Operation {
    std::string_view name;
    MemberPointer pointer;
    bool isStatic;
    void (*call)(MemberPointer, void* owner, const Argument&);
    /// None for an operation without a parameter.
    Argument (*readArgument)(const Node&, const ReferenceScope&);

    void Call(Entity& owner, const Argument& argument) const { call(pointer, &owner, argument); }
};

/// A getter or a static field: something that can only be inspected.
struct Property {
    std::string_view name;
    MemberPointer pointer;
    bool isStatic;
    std::string (*inspect)(MemberPointer, const void* owner, MemberPath);
};

/// What DESCRIBE tells of a class. Lookups include the members of its bases.
class ClassInfo {
public:
    /// Among the described entity classes.
    static const ClassInfo* Named(std::string_view name);
    /// Throws ContentError at `where`.
    static const ClassInfo& Require(std::string_view name, const Node& where);
    static std::vector<std::string> AllNames();

    bool IsA(const ClassInfo& other) const;
    const Field* FindField(std::string_view memberName) const;
    const Property* FindProperty(std::string_view memberName) const;
    const Operation* FindOperation(std::string_view memberName) const;
    const Operation* FindOperation(MemberPointer pointer) const;
    std::vector<std::string> FieldNames() const;
    std::vector<std::string> OperationNames() const;

    /// The field that a content file names. Throws ContentError at `where`.
    const Field& RequireField(std::string_view memberName, const Node& where) const;
    void ReadFields(void* owner, const Node& values, const ReferenceScope& scope) const;
    Node WriteFields(const void* owner, const ReferenceScope& scope) const;
    void CloneFields(void* copy, const void* owner, const CloneMap& map) const;
    /// Without an owner only static members have a value; the others read "none".
    std::string Inspect(const void* owner, MemberPath path) const;

    /// Makes the class known by its name.
    void Register();

    std::string_view name;
    const ClassInfo* base = nullptr;
    /// None for a class that content cannot make.
    std::unique_ptr<Component> (*make)() = nullptr;
    std::vector<Field> fields;
    std::vector<Operation> operations;
    std::vector<Property> properties;
};

/// T may be forward-declared.
template <class T>
ClassInfo& ClassOf() {
    static ClassInfo info;
    return info;
}

std::string InspectEntity(const Entity* entity, MemberPath path);
std::string InspectNode(const Node& value, MemberPath path);
/// The entry of a list that the path begins with.
size_t EntryIndex(MemberPath path, size_t count);

} // namespace engine
