/*
 * Loads, checks and resets records whose fields enlist themselves on construction, so the loops
 * here need no knowledge of a record type's members. Values come in two layers: the data file's,
 * then the stored ones on top. A reset drops the stored layer and goes back to the data file.
 */
#include "foundation/data/game_data_record.h"

#include "engine/storage/stored_settings.h"
#include "foundation/data/game_data_extensions.h"

#include <algorithm>
#include <fmt/core.h>

using namespace engine;

AnyRecordField::AnyRecordField(IGameDataRecord& record, std::string_view name) : record(record), name(name) {
    // The record keeps a bare pointer, so a field has to live as long as its record, as a member
    // does.
    record.fields.push_back(this);
}

void AnyRecordField::Reset() {
    StoredSettings::Remove(StoredKey());
    const Node* table = GameDataExtensions::GetDataDictionary().FieldsOf(record.key);
    const Node* authored = table ? table->Find(name) : nullptr;
    LoadAuthored(authored ? *authored : Node());
}

std::string AnyRecordField::StoredKey() const {
    // Record "level3" and field "money" give "level3_money", so renaming either one orphans what
    // was stored.
    return (record.key + "_").append(name);
}

bool AnyRecordField::CanBeStored() const {
    return !record.key.empty();
}

void IGameDataRecord::LoadFromDict(std::string newKey, const Node* table) {
    // A field that the table lacks keeps its present value, whereas Reset would give it the type's
    // default.
    for (AnyRecordField* field : fields)
        if (const Node* value = table ? table->Find(field->Name()) : nullptr)
            field->LoadAuthored(*value);
    LoadFromSavedData(std::move(newKey));
}

void IGameDataRecord::LoadFromSavedData(std::string newKey) {
    // The key goes in first, because LoadStored builds the stored key from it.
    key = std::move(newKey);
    for (AnyRecordField* field : fields)
        field->LoadStored();
}

void IGameDataRecord::ResetAll() {
    for (AnyRecordField* field : fields)
        field->Reset();
}

AnyRecordField* IGameDataRecord::FindField(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &AnyRecordField::Name);
    return found == fields.end() ? nullptr : *found;
}

void IGameDataRecord::Check(const Node& table) const {
    std::vector<std::string> known;
    for (const AnyRecordField* field : fields)
        known.emplace_back(field->Name());

    for (const Node& value : table.Entries()) {
        const AnyRecordField* field = FindField(value.Key());
        // This call has to throw, since the null field would be used right after it.
        if (!field)
            value.FailUnknown("field", value.Key(), known);
        field->Check(value);
    }
}

std::string IGameDataRecord::Inspect(MemberPath path) const {
    if (path.empty() || path[0] == "Key")
        return key;
    if (const AnyRecordField* field = FindField(path[0]))
        return field->Inspect(path.subspan(1));
    throw std::invalid_argument(fmt::format("the record \"{}\" has no field \"{}\"", key, path[0]));
}
