/*
 * Turns loose texts into flags, numbers and lists of numbers; what cannot be read becomes false or
 * 0. Number parsing goes through StringForceParse, which logs errors and retries fractions with
 * the device's separator, while each function here supplies the engine parser for its type. The
 * list reading is built on StringForceToInt, piece by piece.
 */
#include "promotion/protocol/json_custom.h"

namespace PromotSystem {
namespace {

template <class T>
engine::ForcedNumber<T> InDeviceFormat(std::string_view text,
                                       engine::ForcedNumber<T> (*parse)(std::string_view, char, char)) {
    const platform::NumberFormat format = platform::Os().Numbers();
    return parse(text, format.decimal, format.group);
}

} // namespace

void JsonCustom::RegisterCustomImporter() {
    // The tolerant readings are part of the mapper and always on; this only marks the run as having read.
    *needRegisterCustomImporter = false;
}

bool JsonCustom::StringForceToBool(std::string_view text, bool emptyStrValue) {
    if (text.empty())
        return emptyStrValue;

    // A text of blanks is not empty, so it reads false here whatever emptyStrValue says.
    const std::string word = engine::ToLower(engine::Trim(text));
    return word == "on" || word == "1" || word == "true";
}

int JsonCustom::StringForceToInt(std::string_view text) {
    return StringForceParse<int>(text, engine::ForceParseInt);
}

float JsonCustom::StringForceToFloat(std::string_view text) {
    return StringForceParse<float>(
        text, [](std::string_view number) { return InDeviceFormat<float>(number, engine::ForceParseFloat); });
}

double JsonCustom::StringForceToDouble(std::string_view text) {
    return StringForceParse<double>(
        text, [](std::string_view number) { return InDeviceFormat<double>(number, engine::ForceParseDouble); });
}

std::vector<int> JsonCustom::StringForceToListInt(std::string_view text, std::string_view seperator) {
    std::vector<int> numbers;
    if (text.empty())
        return numbers;

    const bool quoted = text.starts_with('"') && text.ends_with('"');
    const bool bracketed = text.starts_with('[') && text.ends_with(']');
    // A lone quote both starts and ends the text; the size test keeps size() - 2 from wrapping
    // round.
    if (text.size() >= 2 && (quoted || bracketed))
        text = text.substr(1, text.size() - 2);

    size_t start = 0;
    // Runs one step past the last character so that the final piece is taken too: "2,4" is cut at
    // 1 and at 3, the end. Any character of seperator cuts, and an empty piece, as in "2,,4",
    // reads 0.
    for (size_t end = 0; end <= text.size(); ++end) {
        if (end == text.size() || seperator.find(text[end]) != std::string_view::npos) {
            numbers.push_back(StringForceToInt(engine::Trim(text.substr(start, end - start))));
            start = end + 1;
        }
    }
    return numbers;
}

std::vector<std::string> JsonCustom::EnumIntToString(std::span<const PromotResourceType> kinds) {
    std::vector<std::string> numbers;
    for (const PromotResourceType kind : kinds)
        numbers.push_back(std::to_string(static_cast<int>(kind)));
    return numbers;
}

} // namespace PromotSystem
