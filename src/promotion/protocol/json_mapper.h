/*
 * Maps JSON to records and back by walking the fields that each record describes. ToObject and
 * TestJson go through ReadText, which parses the text, makes a record with its defaults and hands
 * both to Read; Read picks a branch by the field's type and comes back to itself through
 * FieldReader and ReadList. Write mirrors this through FieldWriter. One Where travels along the
 * whole reading and is entered and left around each step, so that a failure can name its place.
 * Failures travel as exceptions until ToObject or TestJson logs them.
 */
#pragma once

// How JsonCustom maps records, by the fields that DESCRIBE_RECORD lists. Include json_custom.h rather than this.
#include "promotion/protocol/json_custom.h"

#include <concepts>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace PromotSystem::mapping {

using Json = nlohmann::json;
/// Writes fields in the order that they are described.
using OrderedJson = nlohmann::ordered_json;

/// Far deeper than any answer, and shallow enough for any stack.
constexpr int deepestNesting = 64;
/// Far more than a page of games, with every text in it.
constexpr size_t longestText = 4 << 20; // bytes

/// A value that cannot become its field, or a text that is no JSON.
struct MappingError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The path from the top of the text to the value being read, for messages.
class Where {
public:
    // Keeps a view and no copy, so the key's characters must outlive the step. Each Enter needs
    // its Leave, or later messages name a wrong path.
    void Enter(std::string_view key) { steps.push_back({key, 0}); }
    void Enter(size_t index) { steps.push_back({{}, index}); }
    void Leave() { steps.pop_back(); }

    std::string Text() const;
    [[noreturn]] void Fail(std::string_view problem) const;
    /// Says what the value is and what was wanted.
    [[noreturn]] void Fail(const Json& value, std::string_view wanted) const;

private:
    // An empty key marks a step into a list, and index counts only then.
    struct Step {
        std::string_view key;
        size_t index;
    };

    std::vector<Step> steps;
};

/// Parses a text of bounded size and nesting.
Json Parse(std::string_view text);
// Values that may also come as texts, which read as JsonCustom's forced parses do.
bool ReadFlag(const Json& value, const Where& where);
int ReadInteger(const Json& value, const Where& where);
double ReadNumber(const Json& value, const Where& where, double largest);

template <class T>
concept Record = requires {
    typename T::DescribedAsRecord;
};

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};

template <class T>
struct IsNullable : std::false_type {};
template <class T>
struct IsNullable<std::optional<T>> : std::true_type {};

template <class T>
void Read(const Json& value, T& field, Where& where);

/// Fills the fields of a record whose names are keys of the object.
template <class Owner>
class FieldReader {
public:
    FieldReader(Owner& record, const Json& object, Where& where) : record(record), object(object), where(where) {}

    void Name(std::string_view) {}

    // A pointer to a member function would also match T Base::*, with T a function type; the
    // constraint drops those. Base may be a base class of Owner, which lets inherited fields be
    // read.
    template <class T, class Base>
    requires(!std::is_function_v<T>) void Add(std::string_view name, T Base::*field, int) {
        const auto found = object.find(name);
        // A missing key is no failure: the field keeps the value that the record was made with.
        if (found == object.end())
            return;
        where.Enter(name);
        Read(*found, record.*field, where);
        where.Leave();
    }

private:
    Owner& record;
    const Json& object;
    Where& where;
};

template <class T>
void ReadList(const Json& value, std::vector<T>& list, Where& where) {
    // A list of numbers may come as one text: "2,4" gives 2 and 4.
    if constexpr (std::same_as<T, int>) {
        if (value.is_string()) {
            list = JsonCustom::StringForceToListInt(value.get_ref<const std::string&>());
            return;
        }
    }
    if (!value.is_array())
        where.Fail(value, "a list");

    list.clear();
    list.reserve(value.size());
    for (size_t index = 0; index < value.size(); ++index) {
        where.Enter(index);
        // Only records are left out when null; other entries keep their place, so the numbers
        // [1,null,3] read as 1, 0, 3.
        if (value[index].is_null() && Record<T>) {
            PromotDebug::LogWarning(fmt::format("JsonCustom. {} is null and left out", where.Text()));
        } else {
            T entry{};
            Read(value[index], entry, where);
            list.push_back(std::move(entry));
        }
        where.Leave();
    }
}

template <class T>
void Read(const Json& value, T& field, Where& where) {
    // Stands before the test for null because only a nullable field can store it: null empties it,
    // while other types ignore null. A record already there is read over, field by field, rather
    // than made anew.
    if constexpr (IsNullable<T>::value) {
        if (value.is_null())
            field.reset();
        else
            Read(value, field ? *field : field.emplace(), where);
    } else if (value.is_null()) {
        return; // A value that cannot be null keeps its default.
    } else if constexpr (std::same_as<T, std::string>) {
        if (!value.is_string())
            where.Fail(value, "a text");
        field = value.get_ref<const std::string&>();
    } else if constexpr (std::same_as<T, bool>) {
        field = ReadFlag(value, where);
    } else if constexpr (std::same_as<T, int>) {
        field = ReadInteger(value, where);
    } else if constexpr (std::same_as<T, float>) {
        field =
            static_cast<float>(value.is_string() ? JsonCustom::StringForceToFloat(value.get_ref<const std::string&>())
                                                 : ReadNumber(value, where, std::numeric_limits<float>::max()));
    } else if constexpr (std::same_as<T, double>) {
        field = value.is_string() ? JsonCustom::StringForceToDouble(value.get_ref<const std::string&>())
                                  : ReadNumber(value, where, std::numeric_limits<double>::max());
    } else if constexpr (std::same_as<T, PromotResourceType>) {
        // Media kinds may come by name or by number, so this branch stands ahead of the one for
        // other enums, which refuses texts.
        field = value.is_string() ? JsonCustom::StringForceToEnum<T>(value.get_ref<const std::string&>())
                                  : JsonCustom::ForceToMember<T>(ReadInteger(value, where), value.dump());
    } else if constexpr (engine::NamedEnum<T>) {
        if (value.is_string())
            where.Fail(value, "a number");
        // A whole number without a member does not fail; it gives the member numbered 0 and an
        // error line.
        field = JsonCustom::ForceToMember<T>(ReadInteger(value, where), value.dump());
    } else if constexpr (IsList<T>::value) {
        ReadList(value, field, where);
    } else if constexpr (Record<T>) {
        if (!value.is_object())
            where.Fail(value, "a record");
        T::DescribeTo(FieldReader<T>(field, value, where));
    } else {
        // Reached only by types that no branch above takes, where Record<T> is false, so such a
        // field stops the build.
        static_assert(Record<T>, "the mapper knows texts, flags, numbers, media kinds, lists and described records");
    }
}

// Has to be known before FieldWriter: for a field such as int, argument-dependent lookup would not
// find a later declaration.
template <class T>
OrderedJson Write(const T& value);

/// Writes each described field under its name.
template <class Owner>
class FieldWriter {
public:
    FieldWriter(const Owner& record, OrderedJson& object) : record(record), object(object) {}

    void Name(std::string_view) {}

    template <class T, class Base>
    requires(!std::is_function_v<T>) void Add(std::string_view name, T Base::*field, int) {
        object.emplace(std::string(name), Write(record.*field));
    }

private:
    const Owner& record;
    OrderedJson& object;
};

template <class T>
OrderedJson Write(const T& value) {
    if constexpr (IsNullable<T>::value) {
        // An empty nullable is written as null, and its key stays in the record.
        return value ? Write(*value) : OrderedJson();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (IsList<T>::value) {
        OrderedJson list = OrderedJson::array();
        for (const auto& entry : value)
            list.push_back(Write(entry));
        return list;
    } else if constexpr (Record<T>) {
        OrderedJson object = OrderedJson::object();
        T::DescribeTo(FieldWriter<T>(value, object));
        return object;
    } else {
        return value;
    }
}

template <class T>
std::shared_ptr<T> ReadText(std::string_view text) {
    const Json json = Parse(text);
    // JSON null is a valid answer without a record; a text that does not map throws instead.
    if (json.is_null())
        return nullptr;

    auto value = std::make_shared<T>();
    Where where;
    Read(json, *value, where);
    return value;
}

} // namespace PromotSystem::mapping

namespace PromotSystem {

template <class T>
std::string JsonCustom::ToJson(const T& value) {
    // The -1 keeps the JSON on one line, and replace turns damaged UTF-8 into U+FFFD where the
    // default handler would throw.
    return mapping::Write(value).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

template <class T>
std::shared_ptr<T> JsonCustom::ToObject(std::string_view text, bool& successFlag) {
    // Set first, so that JSON null returns none with the flag still true; only the catch turns it
    // false.
    successFlag = true;
    RegisterCustomImporter();
    try {
        return mapping::ReadText<T>(text);
    } catch (const std::exception& failure) {
        PromotDebug::LogError("Json To " + TypeName<T>() + " Error. json: " + PromotDebug::Quote(text) +
                              " -> Exception:" + PromotDebug::Quote(failure.what()));
        successFlag = false;
        return nullptr;
    }
}

template <class T>
std::shared_ptr<T> JsonCustom::TestJson(const T& record) {
    std::string json;
    try {
        json = ToJson(record);
    } catch (const std::exception& failure) {
        std::string shown;
        // Records without a ToString compile too and show an empty input.
        if constexpr (requires { record.ToString(); })
            shown = record.ToString();
        PromotDebug::LogError(fmt::format("TestJson. ({0}) to json error. input:({1}). exception:({2})", TypeName<T>(),
                                          shown, failure.what()));
        PromotDebug::LogError(
            fmt::format("TestJson. ignore json to ({0}). because ({0}) to json is error", TypeName<T>()));
        return std::make_shared<T>(record);
    }

    try {
        // Calls ReadText and not ToObject, so a failure logs this line alone and the run is not
        // marked as having read.
        return mapping::ReadText<T>(json);
    } catch (const std::exception& failure) {
        PromotDebug::LogError(fmt::format("TestJson. json to ({0}) error. json:\n{1}\nexception:({2})", TypeName<T>(),
                                          json, failure.what()));
        return nullptr;
    }
}

} // namespace PromotSystem
