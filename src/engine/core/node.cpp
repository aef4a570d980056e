#include "engine/core/node.h"

#include "engine/core/palette.h"
#include "engine/core/text.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace engine {
namespace {

// Fail throws, so the value is taken out only when there is one. The message quotes the node's
// text, so the node must be a scalar.
template <class T>
T Parsed(const Node& node, std::optional<T> value, std::string_view expected) {
    if (!value)
        node.Fail(fmt::format("expected {}, found \"{}\"", expected, node.Text()));
    return *value;
}

// Infinities and not-a-number are refused like text that is no number at all, which keeps them out
// of later arithmetic.
template <class Number>
Number Finite(const Node& node, std::optional<Number> number) {
    return Parsed(node, number && std::isfinite(*number) ? number : std::nullopt, "a number");
}

template <class Vector>
Vector ReadVector(const Node& node) {
    // A single number fills each component: `2` read as a Vec3 is (2, 2, 2). An empty node is not
    // a scalar and fails below, having 0 items.
    if (node.IsScalar())
        return Vector(node.As<float>());
    if (std::ssize(node.Items()) != Vector::length())
        node.Fail(fmt::format("expected {} numbers", Vector::length()));

    Vector vector(0);
    for (int axis = 0; axis < Vector::length(); ++axis)
        vector[axis] = node.Items()[axis].As<float>();
    return vector;
}

template <class Vector>
Node WriteVector(Vector vector) {
    Node list = Node::List();
    for (int axis = 0; axis < Vector::length(); ++axis)
        list.Append(WriteValue(vector[axis]));
    return list;
}

} // namespace

Node Node::Scalar(std::string text) {
    Node node;
    node.kind = Kind::Scalar;
    node.text = std::move(text);
    return node;
}

Node Node::List(std::vector<Node> items) {
    Node node;
    node.kind = Kind::List;
    node.children = std::move(items);
    return node;
}

Node Node::Map() {
    Node node;
    node.kind = Kind::Map;
    return node;
}

const std::string& Node::Text() const {
    if (!IsScalar())
        Fail(IsEmpty() ? "a value is missing (a text that begins with # needs quotes)" : "expected a single value");
    return text;
}

std::span<const Node> Node::Items() const {
    if (!IsList() && !IsEmpty())
        Fail("expected a list");
    return children;
}

std::span<const Node> Node::Entries() const {
    if (!IsMap() && !IsEmpty())
        Fail("expected keys with values");
    return children;
}

// A scalar or a map yields a span of one over this very node, so the span must not outlive it. An
// empty node yields nothing.
std::span<const Node> Node::OneOrMore() const {
    return IsList() || IsEmpty() ? std::span<const Node>(children) : std::span(this, 1);
}

// Searches in file order, one entry after another. The pointer leads into this node's children and
// is lost when they change. Throws for a scalar or a list.
const Node* Node::Find(std::string_view entryKey) const {
    for (const Node& entry : Entries())
        if (entry.key == entryKey)
            return &entry;
    return nullptr;
}

const Node& Node::operator[](std::string_view entryKey) const {
    const Node* entry = Find(entryKey);
    if (!entry)
        Fail(fmt::format("\"{}\" is missing", entryKey));
    return *entry;
}

void Node::AllowKeys(std::initializer_list<std::string_view> keys) const {
    // The failure is raised on the entry, not on the map, so the message names the line of the
    // misspelt key.
    for (const Node& entry : Entries())
        if (std::ranges::find(keys, entry.key) == keys.end())
            entry.FailUnknown("key", entry.key, {keys.begin(), keys.end()});
}

const std::string& Node::FileName() const {
    // Static, so that a node without a file also has a string to return a reference to.
    static const std::string none;
    return file ? *file : none;
}

void Node::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}:{}: {}", file ? *file : "(no file)", line, problem));
}

void Node::FailUnknown(std::string_view sort, std::string_view name, const std::vector<std::string>& known) const {
    // NearestName is asked only when there are names to choose from; otherwise the hint is left
    // out.
    const std::string hint = known.empty() ? "" : fmt::format("; did you mean \"{}\"?", NearestName(name, known));
    Fail(fmt::format("unknown {} \"{}\"{}", sort, name, hint));
}

// Makes the node a list whatever it was before. The returned reference holds only until the next
// child is added, since the vector may move its elements.
Node& Node::Append(Node item) {
    kind = Kind::List;
    return children.emplace_back(std::move(item));
}

Node& Node::Set(std::string entryKey, Node value) {
    kind = Kind::Map;
    value.key = std::move(entryKey);
    // An existing key is replaced where it stands, so the order of the entries is kept. The value
    // gets its key first, because the assignment overwrites the whole child.
    const auto existing = std::ranges::find(children, value.key, &Node::key);
    return existing == children.end() ? children.emplace_back(std::move(value)) : *existing = std::move(value);
}

void ReadValue(const Node& node, bool& value) {
    value = Parsed(node, ParseFlag(node.Text()), "true or false");
}

void ReadValue(const Node& node, int& value) {
    value = Parsed(node, ParseInt(node.Text()), "a whole number");
}

void ReadValue(const Node& node, uint16_t& value) {
    const std::optional<int> number = ParseInt(node.Text());
    // The range is checked while the number is still an int: after the cast 65536 would be 0 and
    // -1 would be 65535.
    value = static_cast<uint16_t>(Parsed(node, number && *number >= 0 && *number <= 0xffff ? number : std::nullopt,
                                         "a whole number of 0 to 65535"));
}

void ReadValue(const Node& node, float& value) {
    value = Finite(node, ParseFloat(node.Text()));
}

void ReadValue(const Node& node, double& value) {
    value = Finite(node, ParseDouble(node.Text()));
}

void ReadValue(const Node& node, std::string& value) {
    value = node.Text();
}

void ReadValue(const Node& node, Vec2& value) {
    value = ReadVector<Vec2>(node);
}

void ReadValue(const Node& node, Vec3& value) {
    value = ReadVector<Vec3>(node);
}

void ReadValue(const Node& node, Vec4& value) {
    value = ReadVector<Vec4>(node);
}

void ReadValue(const Node& node, Quat& value) {
    value = FromAngles(node.As<Vec3>());
}

void ReadValue(const Node& node, Color& value) {
    // IsScalar comes first because Text throws for other kinds. An unknown name gets a suggestion
    // from the palette; a malformed # text, or any bad text while the palette is empty, falls to
    // the plainer message below.
    if (node.IsScalar() && !node.Text().starts_with('#') && !ParseColor(node.Text()) && !PaletteNames().empty())
        node.FailUnknown("colour", node.Text(), PaletteNames());
    // Text rejects a map or an empty node here. In a list, three numbers get an alpha of 1, and
    // any length but three must be four.
    if (!node.IsList())
        value = Parsed(node, ParseColor(node.Text()), "a colour");
    else
        value = Color::From(node.Items().size() == 3 ? Vec4(node.As<Vec3>(), 1) : node.As<Vec4>());
}

Node WriteValue(bool value) {
    return Node::Scalar(ToText(value));
}

Node WriteValue(int value) {
    return Node::Scalar(ToText(value));
}

Node WriteValue(uint16_t value) {
    return Node::Scalar(ToText(int{value}));
}

Node WriteValue(float value) {
    return Node::Scalar(ToText(value));
}

Node WriteValue(double value) {
    return Node::Scalar(ToText(value));
}

Node WriteValue(const std::string& value) {
    return Node::Scalar(value);
}

// Without this overload a string literal would pick the one for bool, as pointer to bool is a
// built-in conversion and std::string is not.
Node WriteValue(const char* value) {
    return Node::Scalar(value);
}

Node WriteValue(Vec2 value) {
    return WriteVector(value);
}

Node WriteValue(Vec3 value) {
    return WriteVector(value);
}

Node WriteValue(Vec4 value) {
    return WriteVector(value);
}

Node WriteValue(Quat value) {
    // Degrees for x, y and z, the form that ReadValue passes to FromAngles.
    return WriteVector(ToAngles(value));
}

Node WriteValue(Color value) {
    return WriteVector(value.ToVec4());
}

} // namespace engine
