#pragma once

#include "engine/core/enums.h"
#include "engine/core/maths.h"

#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

/// Something is wrong in a content file. The message begins with the file and the line.
struct ContentError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A piece of a YAML file that remembers where it stood. Asking it for what it is not throws a ContentError.
class Node {
public:
    static Node ReadFile(const std::filesystem::path& file);
    static Node Parse(std::string_view yaml, std::string fileName);

    Node() = default;
    static Node Scalar(std::string text);
    static Node List(std::vector<Node> items = {});
    static Node Map();

    bool IsEmpty() const { return kind == Kind::Empty; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const std::string& Text() const;
    /// An empty node has no items and no entries.
    std::span<const Node> Items() const;
    std::span<const Node> Entries() const;
    /// The items of a list, or else the node itself: for keys that take one or several.
    std::span<const Node> OneOrMore() const;
    /// The key under which an entry stands in its map.
    const std::string& Key() const { return key; }

    const Node* Find(std::string_view entryKey) const;
    const Node& operator[](std::string_view entryKey) const;
    /// Rejects every other key, so that a misspelt one is never a silent default.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

    template <class T>
    T As() const {
        T value{};
        ReadValue(*this, value);
        return value;
    }

    template <class T>
    T Get(std::string_view entryKey, T fallback) const {
        const Node* entry = Find(entryKey);
        return entry ? entry->As<T>() : fallback;
    }

    /// Where the node stands in its file, for tools that change the file's text and keep the rest of it.
    struct Span {
        size_t begin = 0;
        size_t end = 0;
        int column = 0;
    };
    const Span& Place() const { return place; }
    /// Empty for a node made in code.
    const std::string& FileName() const;
    int Line() const { return line; }
    /// Written once and read in several places, through a YAML anchor and its aliases.
    bool IsShared() const { return shared; }

    [[noreturn]] void Fail(std::string_view problem) const;
    /// Reports an unknown name of the given sort ("field", "template") and suggests the nearest known one.
    [[noreturn]] void FailUnknown(std::string_view sort, std::string_view name,
                                  const std::vector<std::string>& known) const;

    /// Both return the node that was added.
    Node& Append(Node item);
    Node& Set(std::string entryKey, Node value);
    std::string ToYaml() const;
    /// On one line, as `[1, 2]` or `{a: b}`, quoted where YAML needs it.
    std::string ToFlowYaml() const;

private:
    friend class NodeParser;
    enum class Kind { Empty, Scalar, List, Map };

    Kind kind = Kind::Empty;
    int line = 0;
    Span place;
    bool shared = false;
    std::shared_ptr<const std::string> file;
    std::string key;
    std::string text;
    std::vector<Node> children;
};

// How plain values stand in a file. A type joins them by declaring the same pair of functions beside itself.

void ReadValue(const Node& node, bool& value);
void ReadValue(const Node& node, int& value);
void ReadValue(const Node& node, uint16_t& value);
void ReadValue(const Node& node, float& value);
void ReadValue(const Node& node, double& value);
void ReadValue(const Node& node, std::string& value);
/// A list of the components, or one number for all of them.
void ReadValue(const Node& node, Vec2& value);
void ReadValue(const Node& node, Vec3& value);
void ReadValue(const Node& node, Vec4& value);
/// Euler angles.
void ReadValue(const Node& node, Quat& value);
/// "#RRGGBB", "#RRGGBBAA", a name, or three or four numbers.
void ReadValue(const Node& node, Color& value);

Node WriteValue(bool value);
Node WriteValue(int value);
Node WriteValue(uint16_t value);
Node WriteValue(float value);
Node WriteValue(double value);
Node WriteValue(const std::string& value);
Node WriteValue(const char* value);
Node WriteValue(Vec2 value);
Node WriteValue(Vec3 value);
Node WriteValue(Vec4 value);
Node WriteValue(Quat value);
Node WriteValue(Color value);

template <NamedEnum Enum>
void ReadValue(const Node& node, Enum& value) {
    const std::optional<Enum> member = ParseEnum<Enum>(node.Text());
    if (!member)
        node.FailUnknown("choice", node.Text(), EnumNames<Enum>());
    value = *member;
}

template <NamedEnum Enum>
Node WriteValue(Enum value) {
    return Node::Scalar(ToText(value));
}

template <class T>
void ReadValue(const Node& node, std::vector<T>& values) {
    values.clear();
    for (const Node& item : node.Items())
        values.push_back(item.As<T>());
}

} // namespace engine
