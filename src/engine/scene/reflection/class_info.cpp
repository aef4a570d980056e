/*
 * Finds described classes by name and their members by name or pointer, and reads, writes, clones
 * and inspects objects through what it finds. A ClassInfo links to that of its base, and lookups
 * walk this chain from the derived class upwards. Values are left to the ValueType of each field,
 * which gets the address that the field's `locate` works out. While inspecting, each step takes
 * one name off the front of the path and hands on the rest. A class can be found by name only
 * after Register has run for it.
 */
#include "engine/scene/reflection/class_info.h"

#include "engine/core/text.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine {
namespace {

// The map is built on first use, so classes can register during static initialisation, whatever
// order their files come in. Its keys are views, so the text of a name must outlive the map.
std::map<std::string_view, const ClassInfo*>& Registry() {
    static std::map<std::string_view, const ClassInfo*> classes;
    return classes;
}

// A class's own members come before those of its base, so a derived member hides an inherited one
// with the same key. `key` selects what is compared, a name or a pointer. A null `info` finds
// nothing.
template <class Member, class Key>
const Member* Find(const ClassInfo* info, std::vector<Member> ClassInfo::*members, Key Member::*key, Key wanted) {
    for (; info; info = info->base)
        for (const Member& member : info->*members)
            if (member.*key == wanted)
                return &member;
    return nullptr;
}

template <class Member>
std::vector<std::string> NamesOf(const ClassInfo* info, std::vector<Member> ClassInfo::*members) {
    std::vector<std::string> names;
    for (; info; info = info->base)
        for (const Member& member : info->*members)
            names.emplace_back(member.name);
    return names;
}

} // namespace

const ClassInfo* ClassInfo::Named(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

const ClassInfo& ClassInfo::Require(std::string_view name, const Node& where) {
    const ClassInfo* info = Named(name);
    // FailUnknown has to throw, as `info` is dereferenced right after it.
    if (!info)
        where.FailUnknown("class", name, AllNames());
    return *info;
}

std::vector<std::string> ClassInfo::AllNames() {
    std::vector<std::string> names;
    for (const auto& entry : Registry())
        names.emplace_back(entry.first);
    return names;
}

// `name` must be set before this. The first class keeps a contested name and the second throws;
// during static initialisation that ends the program.
void ClassInfo::Register() {
    if (!Registry().emplace(name, this).second)
        throw std::logic_error(fmt::format("two classes are described as {}", name));
}

bool ClassInfo::IsA(const ClassInfo& other) const {
    return this == &other || (base && base->IsA(other));
}

const Field* ClassInfo::FindField(std::string_view memberName) const {
    return Find(this, &ClassInfo::fields, &Field::name, memberName);
}

const Property* ClassInfo::FindProperty(std::string_view memberName) const {
    return Find(this, &ClassInfo::properties, &Property::name, memberName);
}

const Operation* ClassInfo::FindOperation(std::string_view memberName) const {
    return Find(this, &ClassInfo::operations, &Operation::name, memberName);
}

const Operation* ClassInfo::FindOperation(MemberPointer pointer) const {
    return Find(this, &ClassInfo::operations, &Operation::pointer, pointer);
}

std::vector<std::string> ClassInfo::FieldNames() const {
    return NamesOf(this, &ClassInfo::fields);
}

std::vector<std::string> ClassInfo::OperationNames() const {
    return NamesOf(this, &ClassInfo::operations);
}

const Field& ClassInfo::RequireField(std::string_view memberName, const Node& where) const {
    const Field* field = FindField(memberName);
    if (!field)
        where.FailUnknown(fmt::format("field of {}", name), memberName, FieldNames());
    return *field;
}

// Goes by the entries of the file, not by the fields of the class: a field that the file leaves
// out keeps its value. When an unknown key throws, the fields before it have already been changed.
void ClassInfo::ReadFields(void* owner, const Node& values, const ReferenceScope& scope) const {
    for (const Node& value : values.Entries()) {
        const Field& field = RequireField(value.Key(), value);
        field.type->Read(field.In(owner), value, scope);
    }
}

// Inherited fields are written first. The base gets the same `owner` pointer, since each field
// does its own cast from it.
Node ClassInfo::WriteFields(const void* owner, const ReferenceScope& scope) const {
    Node values = base ? base->WriteFields(owner, scope) : Node::Map();
    for (const Field& field : fields)
        values.Set(std::string(field.name), field.type->Write(field.In(owner), scope));
    return values;
}

void ClassInfo::CloneFields(void* copy, const void* owner, const CloneMap& map) const {
    if (base)
        base->CloneFields(copy, owner, map);
    for (const Field& field : fields)
        field.type->Clone(field.In(copy), field.In(owner), map);
}

// For "cameraList.0.distance" the field `cameraList` is found here and its type gets "0.distance";
// the list picks entry 0 and passes on "distance". Fields win over properties of the same name. An
// unknown name throws even when there is no owner.
std::string ClassInfo::Inspect(const void* owner, MemberPath path) const {
    if (path.empty())
        return owner ? std::string(name) : "none";
    if (const Field* field = FindField(path[0]))
        return owner ? field->type->Inspect(field->In(owner), path.subspan(1)) : "none";
    if (const Property* property = FindProperty(path[0]))
        return owner || property->isStatic ? property->inspect(property->pointer, owner, path.subspan(1)) : "none";

    std::vector<std::string> known = FieldNames();
    std::ranges::move(NamesOf(this, &ClassInfo::properties), std::back_inserter(known));
    throw std::invalid_argument(
        fmt::format("{} has no field \"{}\"; did you mean \"{}\"?", name, path[0], NearestName(path[0], known)));
}

EntityId CloneMap::operator()(EntityId original) const {
    const auto found = copies.find(original);
    return found == copies.end() ? original : found->second;
}

std::string InspectEntity(const Entity* entity, MemberPath path) {
    if (!entity)
        return "none";
    return path.empty() ? entity->Summary() : entity->Class().Inspect(entity, path);
}

std::string InspectNode(const Node& value, MemberPath path) {
    if (path.empty())
        return value.IsScalar() ? value.Text() : std::string(Trim(value.ToYaml()));
    if (!value.IsList())
        throw std::invalid_argument(fmt::format("a plain value has no \"{}\"", path[0]));
    if (path[0] == "count")
        return std::to_string(value.Items().size());

    // Vectors and colours are lists whose entries also go by letters.
    const size_t letter = path[0].size() == 1 ? std::string_view("xyzwrgba").find(path[0]) : std::string_view::npos;
    // The position modulo 4 makes both sets of letters share indexes: "b" is at 6 and gives entry
    // 2, just like "z". In a list of two, "z" is out of range, so it goes to EntryIndex, which
    // throws because it is no number.
    const bool byLetter = letter != std::string_view::npos && letter % 4 < value.Items().size();
    return InspectNode(value.Items()[byLetter ? letter % 4 : EntryIndex(path, value.Items().size())], path.subspan(1));
}

size_t EntryIndex(MemberPath path, size_t count) {
    const std::optional<int> index = path.empty() ? std::nullopt : ParseInt(path[0]);
    // An empty path throws too, and so does every index when `count` is 0.
    if (!index || *index < 0 || static_cast<size_t>(*index) >= count)
        throw std::invalid_argument(fmt::format("expected \"count\" or an index below {}", count));
    return *index;
}

} // namespace engine
