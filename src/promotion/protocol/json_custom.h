#pragma once

#include "engine/core/enums.h"
#include "engine/core/per_run.h"
#include "engine/core/text.h"
#include "platform/os/os_services.h"
#include "promotion/protocol/promot_debug.h"
#include "promotion/protocol/promot_types.h"

#include <algorithm>
#include <boost/core/demangle.hpp>
#include <fmt/format.h>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace PromotSystem {

/// Turns the promotion server's JSON into records and records into JSON, by the records' described fields. Reading is
/// tolerant as the server needs it: flags, numbers and media kinds may come as texts, flags as numbers, and a text
/// that is no number reads 0. Any other mismatch fails the whole text.
class JsonCustom {
public:
    /// Until the first reading of the run.
    static inline engine::PerRun<bool> needRegisterCustomImporter{[](bool& need) { need = true; }};

    /// A record, or a list of records, as compact JSON.
    template <class T>
    static std::string ToJson(const T& value);
    /// None for a text that is JSON null, and, with successFlag false, for one that does not map.
    template <class T>
    static std::shared_ptr<T> ToObject(std::string_view text, bool& successFlag);
    template <class T>
    static std::shared_ptr<T> ToObject(std::string_view text);
    static void RegisterCustomImporter();

    /// True for "on", "1" and "true" in any letter case and between blanks.
    static bool StringForceToBool(std::string_view text, bool emptyStrValue = false);

    /// 0 for an empty text, and with an error line for one that is no number.
    template <class T, class Parse>
    static T StringForceParse(std::string_view text, Parse parse);
    static int StringForceToInt(std::string_view text);
    /// In the device's number format; a text with "." is tried once more with the device's decimal separator.
    static float StringForceToFloat(std::string_view text);
    static double StringForceToDouble(std::string_view text);
    /// "2,4", also between brackets or double quotes; each piece that is no number reads 0.
    static std::vector<int> StringForceToListInt(std::string_view text, std::string_view seperator = ",");
    /// A member's name or number; else the member numbered 0, with an error line.
    template <engine::NamedEnum T>
    static T StringForceToEnum(std::string_view text);
    template <engine::NamedEnum T>
    static T ForceToMember(int number, std::string_view text);

    static std::vector<std::string> EnumIntToString(std::span<const PromotResourceType> kinds);

    /// The record after a trip to JSON and back: itself when it cannot be written, none when it cannot be read.
    template <class T>
    static std::shared_ptr<T> TestJson(const T& record);

    template <class T>
    static std::string TypeName() {
        return boost::core::demangle(typeid(T).name());
    }
};

template <class T, class Parse>
T JsonCustom::StringForceParse(std::string_view text, Parse parse) {
    if (text.empty())
        return 0;

    const std::string trimmed(engine::Trim(text));
    const std::string type = TypeName<T>();
    const engine::ForcedNumber<T> number = parse(trimmed);
    if (number.error.empty())
        return number.value;
    PromotDebug::LogError(fmt::format("StringTryToParse {0} error. input:({1}). exception:({2})", type,
                                      PromotDebug::Quote(trimmed), number.error));
    if constexpr (std::is_floating_point_v<T>) {
        // A text written with "." where the device writes another decimal separator.
        const char separator = platform::Os().Numbers().decimal;
        if (separator == '.')
            return 0;

        std::string replaced = trimmed;
        std::ranges::replace(replaced, '.', separator);
        const engine::ForcedNumber<T> retried = parse(replaced);
        if (retried.error.empty()) {
            PromotDebug::LogWarning(fmt::format(
                "StringTryToParse {0} error. unknow reason, replace input:({1}) to ({2}), result:({3})", type,
                PromotDebug::Quote(trimmed), PromotDebug::Quote(replaced), engine::ToText(retried.value)));
            return retried.value;
        }
        PromotDebug::LogError(fmt::format("StringTryToParse {0} error. form temp input:({1}). exception:({2})", type,
                                          PromotDebug::Quote(replaced), retried.error));
    }
    return 0;
}

template <engine::NamedEnum T>
T JsonCustom::StringForceToEnum(std::string_view text) {
    if (const std::optional<T> named = engine::ParseEnum<T>(text))
        return *named;
    return ForceToMember<T>(StringForceToInt(text), text);
}

template <engine::NamedEnum T>
T JsonCustom::ForceToMember(int number, std::string_view text) {
    for (const auto& member : engine::EnumMembers<T>())
        if (static_cast<int>(member.second) == number)
            return member.second;

    PromotDebug::LogError(fmt::format("StringForceToEnum {0}. error. input:({1}). return default value:({2})",
                                      TypeName<T>(), PromotDebug::Quote(text), engine::ToText(T{})));
    return T{};
}

template <class T>
std::shared_ptr<T> JsonCustom::ToObject(std::string_view text) {
    bool successFlag = false;
    return ToObject<T>(text, successFlag);
}

} // namespace PromotSystem

#include "promotion/protocol/json_mapper.h"
