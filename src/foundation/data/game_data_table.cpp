/*
 * Flattens the sections of the data file into two maps, one from record key to finished fields and
 * one from schema to keys in file order. Defaults are merged in while building, so lookups only
 * read.
 */
#include "foundation/data/game_data_table.h"

using namespace engine;

GameDataTable::GameDataTable(const Node& file) {
    for (const Node& section : file.Items())
        AddSection(section);
}

const Node* GameDataTable::FieldsOf(std::string_view key) const {
    const auto found = fieldsByKey.find(key);
    return found == fieldsByKey.end() ? nullptr : &found->second;
}

std::vector<std::string> GameDataTable::KeysOf(std::string_view schema) const {
    const auto found = keysBySchema.find(schema);
    return found == keysBySchema.end() ? std::vector<std::string>() : found->second;
}

void GameDataTable::AddSection(const Node& section) {
    section.AllowKeys({"schema", "defaults", "records"});
    const Node* defaults = section.Find("defaults");

    for (const Node& record : section["records"].Entries()) {
        // Each record starts from its own copy of the defaults: a default money of 100 gives way
        // to a record's 250.
        Node fields = defaults ? *defaults : Node::Map();
        for (const Node& field : record.Entries())
            fields.Set(field.Key(), field);

        // One map serves all sections, so a key must be unique across schemas too.
        if (!fieldsByKey.emplace(record.Key(), std::move(fields)).second)
            record.Fail("there is already a record \"" + record.Key() + "\"");
        keysBySchema[section["schema"].Text()].push_back(record.Key());
    }
}
