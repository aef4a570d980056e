/*
 * Guards the way into the mapper and reads the values whose JSON form may vary. Parse checks size
 * and nesting before the JSON library sees the text; ReadFlag, ReadInteger and ReadNumber then
 * turn single values into C++ ones. A value that does not map goes through Where::Fail, which
 * throws a MappingError with the path to it.
 */
#include "promotion/protocol/json_mapper.h"

#include <cmath>

namespace PromotSystem::mapping {
namespace {

std::string_view KindOf(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::string:
        return "a text";
    case Json::value_t::boolean:
        return "a flag";
    case Json::value_t::array:
        return "a list";
    case Json::value_t::object:
        return "a record";
    default:
        return "a number";
    }
}

/// Counts brackets outside texts, so that no later walk over the value can run out of stack.
void CheckNesting(std::string_view text) {
    int depth = 0;
    bool inText = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        // An escaped quote must not end the text, so the letter after a backslash is skipped.
        if (inText) {
            if (letter == '\\')
                ++at;
            else if (letter == '"')
                inText = false;
        } else if (letter == '"') {
            inText = true;
        } else if (letter == '[' || letter == '{') {
            // 64 open brackets pass, and the 65th throws.
            if (++depth > deepestNesting)
                throw MappingError(fmt::format("the text nests more than {} deep", deepestNesting));
        } else if (letter == ']' || letter == '}') {
            --depth;
        }
    }
}

} // namespace

std::string Where::Text() const {
    if (steps.empty())
        return "the text";

    // Keys are joined by dots and indexes stand in brackets: the steps games, 2 and name give
    // games[2].name.
    std::string path;
    for (const Step& step : steps)
        if (step.key.empty())
            path += fmt::format("[{}]", step.index);
        else
            path += (path.empty() ? "" : ".") + std::string(step.key);
    return path;
}

void Where::Fail(std::string_view problem) const {
    throw MappingError(fmt::format("{}: {}", Text(), problem));
}

void Where::Fail(const Json& value, std::string_view wanted) const {
    Fail(fmt::format("{} where {} is wanted", KindOf(value), wanted));
}

Json Parse(std::string_view text) {
    if (text.size() > longestText)
        throw MappingError(fmt::format("the text is {} bytes long, more than the {} that an answer may have",
                                       text.size(), longestText));
    CheckNesting(text);
    return Json::parse(text);
}

bool ReadFlag(const Json& value, const Where& where) {
    if (value.is_boolean())
        return value.get<bool>();
    // Of the whole numbers only 1 counts as true; 0, 2 and -1 read false. A fraction, even 1.0,
    // fails.
    if (value.is_number_integer())
        return JsonCustom::StringForceToBool(value.dump());
    if (value.is_string())
        return JsonCustom::StringForceToBool(value.get_ref<const std::string&>());
    where.Fail(value, "a flag");
}

int ReadInteger(const Json& value, const Where& where) {
    if (value.is_string())
        return JsonCustom::StringForceToInt(value.get_ref<const std::string&>());
    if (!value.is_number_integer())
        where.Fail(value, "a whole number");

    // Unsigned values are compared as such: 18446744073709551615 taken as int64_t would be -1 and
    // pass for a fitting number.
    const bool fits = value.is_number_unsigned() ? value.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max())
                                                 : std::in_range<int>(value.get<int64_t>());
    if (!fits)
        where.Fail(fmt::format("{} does not fit in a 32-bit number", value.dump()));
    return static_cast<int>(value.get<int64_t>());
}

double ReadNumber(const Json& value, const Where& where, double largest) {
    if (!value.is_number())
        where.Fail(value, "a number");

    const double number = value.get<double>();
    // The caller narrows the range through largest: with float's maximum, 1e39 fails here instead
    // of overflowing in the cast.
    if (!std::isfinite(number) || std::abs(number) > largest)
        where.Fail(fmt::format("{} is out of the field's range", value.dump()));
    return number;
}

} // namespace PromotSystem::mapping
