#pragma once

#include "engine/scene/reflection/class_info.h"

class IGameDataRecord;

/// What a record knows of each of its fields, whatever the type.
class AnyRecordField {
public:
    AnyRecordField(IGameDataRecord& record, std::string_view name);
    AnyRecordField(const AnyRecordField&) = delete;

    std::string_view Name() const { return name; }
    /// Forgets what was stored, and takes the data file's value again.
    void Reset();

    /// An empty node gives the type's default.
    virtual void LoadAuthored(const engine::Node& value) = 0;
    virtual void LoadStored() = 0;
    /// Throws ContentError for a value that does not suit the field.
    virtual void Check(const engine::Node& value) const = 0;
    virtual std::string Inspect(engine::MemberPath path) const = 0;

protected:
    ~AnyRecordField() = default;

    std::string StoredKey() const;
    /// Nothing would ever read what the empty record stored.
    bool CanBeStored() const;

private:
    IGameDataRecord& record;
    std::string_view name;
};

/// One record of the game data: the data file's values, overlaid with those that play has changed.
/// Every fetch makes a new object, and what is written through one does not show in another.
class IGameDataRecord {
public:
    explicit IGameDataRecord(std::string key = {}) : key(std::move(key)) {}
    IGameDataRecord(const IGameDataRecord&) = delete;
    virtual ~IGameDataRecord() = default;

    /// Empty for the record that stands in for a missing one.
    const std::string& Key() const { return key; }

    /// The table may be none.
    void LoadFromDict(std::string newKey, const engine::Node* table);
    void LoadFromSavedData(std::string newKey);
    void ResetAll();

    /// None when this type of record has no such field. See FieldNamed.
    AnyRecordField* FindField(std::string_view name) const;
    /// Throws ContentError for an unknown field or an unsuitable value.
    void Check(const engine::Node& table) const;
    std::string Inspect(engine::MemberPath path) const;

private:
    friend class AnyRecordField;
    friend class GameDataExtensions;

    std::string key;
    std::vector<AnyRecordField*> fields;
};

template <class T>
concept GameDataRecord = std::derived_from<T, IGameDataRecord>;

template <class T>
using RecordList = std::vector<std::shared_ptr<T>>;
