#pragma once

#include "foundation/data/field_formats.h"

#include <limits>
#include <type_traits>

/// A sum that stops at the type's limits rather than wrapping round, so that a huge stored amount never turns negative.
template <class T>
T SaturatingSum(T value, T amount) {
    if constexpr (std::is_integral_v<T>) {
        T sum;
        if (__builtin_add_overflow(value, amount, &sum))
            return amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
        return sum;
    } else {
        return value + amount;
    }
}

template <class T>
T SaturatingDifference(T value, T amount) {
    if constexpr (std::is_integral_v<T>) {
        T difference;
        if (__builtin_sub_overflow(value, amount, &difference))
            return amount > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
        return difference;
    } else {
        return value - amount;
    }
}

/// A field of a record. It reads like its value, and assigning another value also stores it: `user.money -= price`.
template <class T>
class RecordField final : public AnyRecordField {
public:
    using AnyRecordField::AnyRecordField;

    const T& Get() const { return value; }
    operator const T&() const { return value; }
    /// For a field that holds another record.
    const T& operator->() const { return value; }

    void operator=(const T& newValue) {
        if (newValue == value)
            return;
        value = newValue;
        if (CanBeStored())
            field_formats::Store(StoredKey(), value);
    }
    void operator=(const RecordField& other) { *this = other.value; }
    void operator+=(const T& amount) { *this = SaturatingSum(value, amount); }
    void operator-=(const T& amount) { *this = SaturatingDifference(value, amount); }

private:
    static T Read(const engine::Node& authored) {
        T read{};
        if (!authored.IsEmpty())
            engine::Handling<T>::Read(read, authored, {});
        return read;
    }

    void LoadAuthored(const engine::Node& authored) override { value = Read(authored); }
    void LoadStored() override { field_formats::Recall(StoredKey(), value); }
    void Check(const engine::Node& authored) const override { Read(authored); }
    std::string Inspect(engine::MemberPath path) const override { return engine::Handling<T>::Inspect(value, path); }

    T value{};
};

/// For code that works on any record with such a field: `FieldNamed<bool>(record, "isunlcok")`. None when it has none.
template <class T>
RecordField<T>* FieldNamed(const IGameDataRecord& record, std::string_view name) {
    return dynamic_cast<RecordField<T>*>(record.FindField(name));
}

/// Declares a field of a record, under the name that the data file and the stored key use too.
#define RECORD_FIELD(Type, name)                                                                                       \
    void Reset_##name() {                                                                                              \
        name.Reset();                                                                                                  \
    }                                                                                                                  \
    RecordField<Type> name {                                                                                           \
        *this, #name                                                                                                   \
    }
