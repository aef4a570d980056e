/*
 * Carries a component's fields to text records and back. RegisterFields finds each named field and
 * hands its value to RegisterValue; SetExData looks up each record's field by name and lets the
 * record's type text choose the parser. A bad entry is logged and the rest still go through.
 */
#include "driving/missions/records/easy_prefab_ex_data.h"

using namespace engine;

std::string EasyPrefabsStringData::ToString() const {
    return fmt::format("({},{}, {})", Name, type, value);
}

void EasyPrefabExData::GetExData() {
    dataList.clear();
}

void EasyPrefabExData::RegisterFields(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        // FieldOf gives null for a field of another type, so the types are tried in turn until one
        // fits.
        if (const auto* flag = FieldOf<bool>(*this, name))
            RegisterValue(*flag, name);
        else if (const auto* whole = FieldOf<int>(*this, name))
            RegisterValue(*whole, name);
        else if (const auto* number = FieldOf<float>(*this, name))
            RegisterValue(*number, name);
        else if (const auto* text = FieldOf<std::string>(*this, name))
            RegisterValue(*text, name);
        else
            LogError("{} has no parameter \"{}\"", Class().name, name);
    }
}

void EasyPrefabExData::SetExData(const Records& records) {
    for (const EasyPrefabsStringData& record : records) {
        if (!Class().FindField(record.Name)) {
            LogInfo("{} didn't have a field :({})", Object().name, record.Name);
            continue;
        }

        // Each call acts only when the record's type names its own type or a list of it, so the
        // others pass the record by.
        ApplyAs(record, ParseFlag);
        ApplyAs(record, ParseInt);
        ApplyAs(record, ParseFloat);
        // Text needs no parsing and is stored as it is.
        if (record.type == TypeText(record.value))
            Store(record, std::optional(record.value));
    }
}

template <class T>
void EasyPrefabExData::ApplyAs(const EasyPrefabsStringData& record, ParseMethod<T> parse) {
    const std::string typeText(TypeText(T{}));
    if (record.type == typeText)
        Store(record, parse(record.value));
    else if (record.type == listPrefix + typeText)
        Store(record, StringToList(record.value, parse));
}

template <class T>
void EasyPrefabExData::Store(const EasyPrefabsStringData& record, const std::optional<T>& value) {
    // The field must have exactly the record's type: an int record for a float field ends in the
    // log. A value that failed to parse does too, and the field keeps what it had.
    if (T* field = FieldOf<T>(*this, record.Name); field && value)
        *field = *value;
    else
        LogError("{} -> Field Name {} Set Value Error  -> type {} ->value  {}", Object().name, record.Name, record.type,
                 record.value);
}
