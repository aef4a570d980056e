#pragma once

#include "engine/scene/reflection/value_types.h"
#include "foundation/data/game_data_extensions.h"

// How each type of field stands in the stored settings. Recalling leaves the value as it is when nothing of the right
// type is stored.
namespace field_formats {

void Store(const std::string& key, int value);
void Store(const std::string& key, float value);
void Store(const std::string& key, bool value);
void Store(const std::string& key, const std::string& value);
void Store(const std::string& key, engine::Color value);
void Store(const std::string& key, const std::vector<std::string>& values);

void Recall(const std::string& key, int& value);
void Recall(const std::string& key, float& value);
void Recall(const std::string& key, bool& value);
void Recall(const std::string& key, std::string& value);
void Recall(const std::string& key, engine::Color& value);
void Recall(const std::string& key, std::vector<std::string>& values);

template <GameDataRecord T>
void Store(const std::string& key, const std::shared_ptr<T>& record) {
    Store(key, GameDataExtensions::KeyOf(record));
}

template <GameDataRecord T>
void Store(const std::string& key, const RecordList<T>& records) {
    Store(key, GameDataExtensions::GetKeysList(records));
}

template <GameDataRecord T>
void Recall(const std::string& key, std::shared_ptr<T>& record) {
    std::string stored = GameDataExtensions::KeyOf(record);
    Recall(key, stored);
    if (stored != GameDataExtensions::KeyOf(record))
        record = GameDataExtensions::Fetch<T>(stored);
}

template <GameDataRecord T>
void Recall(const std::string& key, RecordList<T>& records) {
    std::vector<std::string> stored = GameDataExtensions::GetKeysList(records);
    Recall(key, stored);
    if (stored != GameDataExtensions::GetKeysList(records))
        records = GameDataExtensions::GetDataList<T>(stored);
}

} // namespace field_formats

namespace engine {

/// In content a record is its key. So a component can describe a field that holds one, and scripts can look inside.
template <GameDataRecord T>
struct Handling<std::shared_ptr<T>> {
    using Record = std::shared_ptr<T>;

    static void Read(Record& record, const Node& key, const ReferenceScope&) {
        if (key.Text() != "none")
            GameDataExtensions::CheckReference(key, T::schema);
        record = key.Text() == "none" ? nullptr : GameDataExtensions::Fetch<T>(key.Text());
    }
    static Node Write(const Record& record, const ReferenceScope&) { return Node::Scalar(Inspect(record, {})); }
    static void Clone(Record& copy, const Record& record, const CloneMap&) { copy = record; }
    static std::string Inspect(const Record& record, MemberPath path) {
        return record ? record->Inspect(path) : "none";
    }
};

} // namespace engine
