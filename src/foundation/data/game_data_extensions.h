#pragma once

#include "foundation/data/game_data_record.h"
#include "foundation/data/game_data_table.h"

/// Finds and fetches the records of content/data/gde_data.yaml.
class GameDataExtensions {
public:
    /// Loads the data file, once in a run. Every lookup does so itself.
    static void InitGameDataManager();
    static const GameDataTable& GetDataDictionary();
    /// Logs an error when there is no such record.
    static bool ExistKey(std::string_view key);

    static std::vector<std::string> GetKeysList(std::string_view schema) { return GetDataDictionary().KeysOf(schema); }

    template <GameDataRecord T>
    static std::vector<std::string> GetKeysList() {
        return GetKeysList(T::schema);
    }

    template <GameDataRecord T>
    static std::vector<std::string> GetKeysList(const RecordList<T>& records) {
        std::vector<std::string> keys;
        for (const auto& record : records)
            keys.push_back(KeyOf(record));
        return keys;
    }

    template <GameDataRecord T>
    static RecordList<T> GetDataList(std::string_view schema = T::schema) {
        return GetDataList<T>(GetKeysList(schema));
    }

    /// Keys that name no record are left out.
    template <GameDataRecord T>
    static RecordList<T> GetDataList(const std::vector<std::string>& keys) {
        RecordList<T> records;
        for (const std::string& key : keys)
            if (auto record = TryGetCustom<T>(key))
                records.push_back(std::move(record));
        return records;
    }

    /// For an unknown key: logs an error, sets the empty record and gives false.
    template <GameDataRecord T>
    static bool TryGetCustom(const std::string& key, std::shared_ptr<T>& record) {
        auto fetched = std::make_shared<T>();
        const bool found = Load(*fetched, T::schema, key);
        record = std::move(fetched);
        return found;
    }

    /// None for an unknown key.
    template <GameDataRecord T>
    static std::shared_ptr<T> TryGetCustom(const std::string& key) {
        std::shared_ptr<T> record;
        return TryGetCustom(key, record) ? record : nullptr;
    }

    /// The empty record for an unknown key.
    template <GameDataRecord T>
    static std::shared_ptr<T> Fetch(const std::string& key) {
        std::shared_ptr<T> record;
        TryGetCustom(key, record);
        return record;
    }

    template <GameDataRecord T>
    static std::shared_ptr<T> TryGetCustom(const RecordList<T>& records, const std::string& key) {
        const int index = GetElementIndex(records, key);
        return index < 0 ? nullptr : records[index];
    }

    template <GameDataRecord T>
    static bool TryGetCustom(const RecordList<T>& records, const std::string& key, std::shared_ptr<T>& record) {
        record = TryGetCustom(records, key);
        return record != nullptr;
    }

    /// -1 when there is none.
    template <GameDataRecord T>
    static int GetElementIndex(const RecordList<T>& records, const std::string& key) {
        return IndexOf(GetKeysList(records), key);
    }

    template <GameDataRecord T>
    static int GetElementIndex(const RecordList<T>& records, const std::shared_ptr<T>& record) {
        return GetElementIndex(records, KeyOf(record));
    }

    template <GameDataRecord T>
    static bool IsNullOrEmpty(const std::shared_ptr<T>& record) {
        return !record || record->Key().empty();
    }

    /// Empty for none.
    template <GameDataRecord T>
    static std::string KeyOf(const std::shared_ptr<T>& record) {
        return record ? record->Key() : "";
    }

    /// Throws ContentError unless the node holds the key of a record of that schema.
    static void CheckReference(const engine::Node& key, std::string_view schema);

private:
    static bool Load(IGameDataRecord& record, std::string_view schema, const std::string& key);
    static int IndexOf(const std::vector<std::string>& keys, const std::string& key);
};
