/*
 * Looks up a language's decimal and group separators by its English name in a table fixed at
 * compile time. A name that is not in the table, "English" for one, gets the defaults of
 * NumberFormat, a point and a comma.
 */
#include "platform/os/number_format.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

struct Writing {
    std::string_view language;
    NumberFormat format;
};

// Languages whose numbers differ from English ones.
constexpr std::array writings{
    Writing{"German", {',', '.'}},  Writing{"Dutch", {',', '.'}},      Writing{"Spanish", {',', '.'}},
    Writing{"Italian", {',', '.'}}, Writing{"Portuguese", {',', '.'}}, Writing{"Indonesian", {',', '.'}},
    Writing{"Turkish", {',', '.'}}, Writing{"Danish", {',', '.'}},     Writing{"Vietnamese", {',', '.'}},
    Writing{"French", {',', ' '}},  Writing{"Russian", {',', ' '}},    Writing{"Polish", {',', ' '}},
    Writing{"Czech", {',', ' '}},   Writing{"Swedish", {',', ' '}},    Writing{"Norwegian", {',', ' '}},
    Writing{"Finnish", {',', ' '}}, Writing{"Ukrainian", {',', ' '}},  Writing{"Hungarian", {',', ' '}},
};

} // namespace

NumberFormat NumberFormat::OfLanguage(std::string_view language) {
    // The match is exact, letter case included: "German" gives ',' and '.', while "german" is not
    // found and gets the defaults.
    const auto found = std::ranges::find(writings, language, &Writing::language);
    return found == writings.end() ? NumberFormat{} : found->format;
}

} // namespace platform
