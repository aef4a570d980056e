#pragma once

#include "engine/core/node.h"

#include <stdexcept>

namespace scenetool {

/// A change that the tool will not make. The message begins with the file and the line.
struct Refusal : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Entries to add under one key of a map: a value written on one line, or entries of their own.
struct Addition {
    std::string value;
    std::vector<std::pair<std::string, Addition>> entries;

    bool IsValue() const { return entries.empty(); }
    /// The entry of that key, made empty when there is none.
    Addition& At(std::string_view key);
    /// On one line: the value, or `{key: value, ...}`.
    std::string ToFlow() const;
};

/// Changes the text of one YAML file, keeping every byte that no change touches. The nodes that it is given must
/// have been read from that very text.
class YamlPatcher {
public:
    explicit YamlPatcher(std::string text) : original(std::move(text)) {}

    /// Writes the value where the old one stands, in its style: a quoted text stays quoted and a block list a block.
    void Replace(const engine::Node& old, const engine::Node& value);
    /// Adds the entries to a map of the file. A key that the map has already takes them into its own entries.
    void Add(const engine::Node& map, const Addition& additions);
    /// Takes a whole entry out, with its line.
    void Cut(const engine::Node& item);
    /// Adds an item, written as `- ` and the text, at the end of a block list.
    void Append(const engine::Node& list, std::string_view itemText);
    /// Adds a key to a block map whose value is a block list of one item.
    void AddList(const engine::Node& map, std::string_view key, std::string_view itemText);

    std::string Result() const;

private:
    struct Edit {
        size_t begin;
        size_t end;
        std::string text;
    };

    void Insert(const engine::Node& map, const std::vector<const std::pair<std::string, Addition>*>& entries);
    std::string Written(const engine::Node& old, const engine::Node& value) const;
    /// The item's lines, each later one indented to stand under the first.
    static std::string Item(std::string_view indent, std::string_view itemText);
    /// The end of the line on which that place stands, before its line break.
    size_t LineEnd(size_t at) const;
    [[noreturn]] static void Refuse(const engine::Node& where, std::string_view problem);

    std::string original;
    std::vector<Edit> edits;
};

/// A key or a text, quoted only when YAML would read it otherwise.
std::string QuotedIfNeeded(std::string_view text);

} // namespace scenetool
