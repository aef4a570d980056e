#pragma once

#include "engine/core/node.h"

#include <map>

/// The records of the data file, as a designer wrote them.
class GameDataTable {
public:
    GameDataTable() = default;
    /// Throws ContentError.
    explicit GameDataTable(const engine::Node& file);

    /// None for an unknown key.
    const engine::Node* FieldsOf(std::string_view key) const;
    /// In the order of the file.
    std::vector<std::string> KeysOf(std::string_view schema) const;

private:
    void AddSection(const engine::Node& section);

    std::map<std::string, engine::Node, std::less<>> fieldsByKey;
    std::map<std::string, std::vector<std::string>, std::less<>> keysBySchema;
};
