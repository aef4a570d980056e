#pragma once

#include "engine/core/maths.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8, and numbers are written the same in every locale.
namespace engine {

/// "True" or "False".
std::string ToText(bool flag);
std::string ToText(int number);
/// The shortest form that reads back the same, and never "-0".
std::string ToText(float number);
std::string ToText(double number);

/// Blanks around the value are allowed, and so is a leading "+"; anything else that is not the value gives none.
std::optional<bool> ParseFlag(std::string_view text);
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// What a forced parse makes of a text: its number, or 0 with the reason when it is none.
template <class Number>
struct ForcedNumber {
    Number value = 0;
    /// Empty when the text was a number.
    std::string error;
};

// Forced parses, for numbers from outside. Blanks around the text and a leading sign are allowed. A number out of the
// type's range or not finite is a failure, never a wrapped or saturated value.

/// A decimal integer.
ForcedNumber<int> ForceParseInt(std::string_view text);
/// A decimal number with an exponent allowed, written with that decimal separator. The group separator, unless it is
/// '\0', may stand anywhere in the whole part and is skipped; a "." that is neither separator makes the text no number.
ForcedNumber<float> ForceParseFloat(std::string_view text, char decimal = '.', char group = '\0');
ForcedNumber<double> ForceParseDouble(std::string_view text, char decimal = '.', char group = '\0');

/// "#RRGGBB", "#RRGGBBAA" or a name such as "red".
std::optional<Color> ParseColor(std::string_view text);
/// "#RRGGBBAA".
std::string ToText(Color color);

std::string_view Trim(std::string_view text);
/// Empty pieces are kept.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view wanted, std::string_view replacement);
bool Contains(std::string_view text, std::string_view part);
/// Only ASCII letters change.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// A damaged byte reads as U+FFFD.
std::u32string ToCharacters(std::string_view text);
std::string FromCharacters(std::u32string_view characters);
int CharacterCount(std::string_view text);
/// UTF-16 code units, each damaged byte sequence as U+FFFD.
std::u16string ToUtf16(std::string_view text);
/// A surrogate without its partner becomes U+FFFD.
std::string FromUtf16(std::u16string_view units);

/// The candidate that the fewest edits turn `name` into; empty without candidates.
std::string NearestName(std::string_view name, const std::vector<std::string>& candidates);

} // namespace engine
