/*
 * Splits one line of a script into words and turns them, from left to right, into numbers, sizes,
 * points and times. The constructor does all the splitting; the typed getters then take words
 * through Word(), which moves a shared index on, and Require throws BadArguments when a word did
 * not parse. Callers therefore ask in the order of writing and finish with End() to refuse
 * leftovers.
 */
#include "playtest/arguments.h"

#include "engine/core/clock.h"
#include "engine/core/text.h"

namespace playtest {
namespace {

using namespace engine;

// A bare word also ends at #, so open#door gives "open" and the rest is a comment.
constexpr std::string_view wordEnds = " \t#";
constexpr int longestSide = 8192; // pixels

char Unescape(std::string_view after) {
    if (after.starts_with('n'))
        return '\n';
    if (after.starts_with('"') || after.starts_with('\\'))
        return after.front();
    Fail(R"(a backslash must be followed by n, " or \)");
}

/// Takes the word, with both its quotes, off the front of the text.
std::string TakeQuoted(std::string_view& text) {
    std::string word;
    for (size_t at = 1; at < text.size(); ++at) {
        if (text[at] == '"') {
            text.remove_prefix(at + 1);
            return word;
        }
        // Stepping past the backslash keeps an escaped quote from closing the word. If the
        // backslash ends the line, the view handed over is empty and Unescape fails.
        word += text[at] == '\\' ? Unescape(text.substr(++at)) : text[at];
    }
    Fail("a quote is not closed");
}

std::string TakeBare(std::string_view& text) {
    const std::string word(text.substr(0, text.find_first_of(wordEnds)));
    text.remove_prefix(word.size());
    return word;
}

template <class T>
T Require(std::optional<T> value, std::string_view wanted, std::string_view word) {
    if (!value)
        throw BadArguments(fmt::format("wanted {}, found \"{}\"", wanted, word));
    return *value;
}

std::optional<Pixels> ParseSize(std::string_view text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    // A side that does not parse becomes 0, which the clamp raises to 1, so the comparison below
    // fails. Without an x, front and back are the same piece, and the count of two refuses it.
    const Pixels size{ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0)};
    const bool fits = sides.size() == 2 && size == glm::clamp(size, 1, longestSide);
    return fits ? std::optional(size) : std::nullopt;
}

} // namespace

void FailUnknown(std::string_view sort, std::string_view name, const std::vector<std::string>& known) {
    Fail("unknown {} \"{}\"; the nearest is \"{}\"", sort, name, NearestName(name, known));
}

Arguments::Arguments(std::string_view line) {
    for (line = Trim(line); !line.empty() && !line.starts_with('#'); line = Trim(line))
        words.push_back(line.starts_with('"') ? TakeQuoted(line) : TakeBare(line));
}

Arguments Arguments::OneWord(std::string word) {
    // Starts from an empty line, so that the word skips the splitting and keeps its blanks, quotes
    // and #.
    Arguments one("");
    one.words.push_back(std::move(word));
    return one;
}

std::string Arguments::Word() {
    if (!HasMore())
        throw BadArguments("the line ends too soon");
    return words[next++];
}

int Arguments::Int() {
    const std::string word = Word();
    return Require(ParseInt(word), "a whole number", word);
}

float Arguments::Float() {
    const std::string word = Word();
    return Require(ParseFloat(word), "a number", word);
}

double Arguments::Seconds(std::optional<double> fallback) {
    if (fallback && !HasMore())
        return *fallback;

    const std::string word = Word();
    const std::optional<double> seconds = ParseDouble(word);
    // An empty optional compares as false with >= 0, so the value is read only when there is one.
    // NaN fails the same comparison, and infinity fails isfinite.
    return Require(seconds >= 0 && std::isfinite(*seconds) ? seconds : std::nullopt, "a number of seconds", word);
}

Vec2 Arguments::Point() {
    // Braces evaluate from left to right, so the first word is x and the second y.
    return {Float(), Float()};
}

Pixels Arguments::Size() {
    const std::string word = Word();
    return Require(ParseSize(word), "a size such as 1280x720", word);
}

int64_t Arguments::Moment() {
    const std::string word = Word();
    return Require(LocalTime::ParseSeconds(word), "a time such as 2027-03-10T12:00:00", word);
}

void Arguments::End() const {
    if (HasMore())
        throw BadArguments(fmt::format("\"{}\" is a word too many; texts with blanks go in quotes", words[next]));
}

} // namespace playtest
