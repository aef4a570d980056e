/*
 * Loads the game data table on first use and looks up records in it by key. Table lookups go
 * through GetDataDictionary, which loads when needed, so callers need no set-up step. A file that
 * is missing or fails its checks leaves an empty table, and lookups then find nothing.
 */
#include "foundation/data/game_data_extensions.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "foundation/data/records.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr std::string_view dataFile = "gde_data";

/// None until the one attempt to load it.
PerRun<std::optional<GameDataTable>> table;

template <GameDataRecord... Record>
void CheckSections(const Node& file) {
    for (const Node& section : file.Items()) {
        const Node& schema = section["schema"];
        // True only when the section's schema differs from every listed one.
        if (((schema.Text() != Record::schema) && ...))
            schema.FailUnknown("schema", schema.Text(), {Record::schema...});
    }

    const auto check = [](const IGameDataRecord& blank, std::string_view schema) {
        for (const std::string& key : (*table)->KeysOf(schema))
            blank.Check(*(*table)->FieldsOf(key));
    };
    (check(Record(), Record::schema), ...);
}

/// Finds every mistake in the file now, so that no fetch can meet one later.
bool LoadTable() {
    const Asset<DataFile> file = DataFile::LoadExpected(dataFile);
    if (!file)
        return false;

    try {
        *table = GameDataTable(file->root);
        // The table must be set before this: the checks read it, and a lookup made during them
        // would otherwise start the load again.
        CheckSections<UserDataRecord, CarRecord, ItemRecord, LevelDataRecord, SceneDataRecord, UnlockTypeRecord>(
            file->root);
        return true;
    } catch (const ContentError& mistake) {
        Log(LogLevel::Error, mistake.what());
        // The rejected table is still set here; InitGameDataManager replaces it with an empty one.
        return false;
    }
}

} // namespace

void GameDataExtensions::InitGameDataManager() {
    // Tests whether a table was set, not whether it has records, so a failed load is not repeated.
    if (*table || LoadTable())
        return;
    *table = GameDataTable();
    LogError("Error initializing!");
}

const GameDataTable& GameDataExtensions::GetDataDictionary() {
    InitGameDataManager();
    return **table;
}

bool GameDataExtensions::ExistKey(std::string_view key) {
    const bool exists = GetDataDictionary().FieldsOf(key) != nullptr;
    if (!exists)
        LogError("Null Item Of Target Key:{}", key);
    return exists;
}

void GameDataExtensions::CheckReference(const Node& key, std::string_view schema) {
    // Only keys of this schema count, so a key that exists under another one fails too.
    const std::vector<std::string> keys = GetKeysList(schema);
    if (std::ranges::find(keys, key.Text()) == keys.end())
        key.FailUnknown("record", key.Text(), keys);
}

bool GameDataExtensions::Load(IGameDataRecord& record, std::string_view schema, const std::string& key) {
    const Node* fields = GetDataDictionary().FieldsOf(key);
    record.LoadFromDict(key, fields);
    if (!fields) {
        record.key.clear();
        LogError("Null Item Of Target Key: ({}Record).({})", schema, key);
    }
    return fields != nullptr;
}

int GameDataExtensions::IndexOf(const std::vector<std::string>& keys, const std::string& key) {
    // An empty key would otherwise match a null record, whose key KeyOf gives as empty.
    if (key.empty()) {
        LogError("Data Key is null");
        return -1;
    }

    for (int index = 0; index < std::ssize(keys); ++index) {
        if (keys[index] == key)
            return index;
        // Blank entries are reported without ending the search: looking for "a" in {"", "a"} logs
        // index 0 and returns 1.
        if (keys[index].empty())
            LogError("Error : list[{}] is null!", index);
    }
    return -1;
}
