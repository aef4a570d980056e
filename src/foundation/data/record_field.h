#pragma once

#include "foundation/data/field_formats.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>

/// Integers are added in a wider type, so that a sum can be held at the limits of the narrower one.
template <class T>
using WideSum = std::conditional_t<std::is_integral_v<T>, int64_t, T>;

/// A sum that stops at the type's limits rather than wrapping round, so that a huge stored amount never turns negative.
template <class T>
T SaturatingSum(T value, WideSum<T> amount) {
    if constexpr (std::is_integral_v<T>) {
        static_assert(sizeof(T) < sizeof(int64_t), "the sum must fit the wider type");
        using Limits = std::numeric_limits<T>;
        return static_cast<T>(std::clamp<int64_t>(int64_t{value} + amount, Limits::min(), Limits::max()));
    } else {
        return value + amount;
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
    void operator+=(const T& amount) { *this = SaturatingSum<T>(value, amount); }
    void operator-=(const T& amount) { *this = SaturatingSum<T>(value, -WideSum<T>{amount}); }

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
