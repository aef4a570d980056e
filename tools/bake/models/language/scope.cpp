/*
 * Works out the numbers, colours and lists of model files, whose text may name parameters. A Value
 * pairs a node with the scope that its names belong to, and a Scope maps names to such pairs.
 * Define only stores pointers; a definition is evaluated anew at each use, by Arithmetic for
 * numbers and by Colour for colours. Evaluating a name leads through Scope::Get into another
 * Value, so Nesting counts the depth of this recursion on each thread.
 */
#include "bake/models/language/scope.h"

#include "engine/core/text.h"

#include <charconv>

namespace bake {

using namespace engine;

namespace {

/// Turns a parameter that is defined by itself into an error with a line, where it would overflow the stack.
class Nesting {
public:
    explicit Nesting(const Node& node) {
        // Throwing before the increment keeps the count balanced, since the destructor does not
        // run for an object whose constructor failed. A long enough chain of distinct definitions
        // is refused just the same.
        if (depth >= deepest)
            node.Fail("a parameter is defined by itself");
        ++depth;
    }
    ~Nesting() { --depth; }

private:
    static constexpr int deepest = 200;
    static inline thread_local int depth = 0;
};

// A recursive descent parser that computes as it reads. Sum calls Product, which calls Factor, so
// * and / bind tighter than + and -, and each consumes its share from the front of `rest`. For `2
// + 3 * 4`, Sum gets 2 and then 12 from Product, which makes 14.
class Arithmetic {
public:
    Arithmetic(const Node& node, const Scope& scope, std::string_view text) : node(node), scope(scope), rest(text) {}

    float Evaluate() {
        const Nesting nesting(node);
        const float value = Sum();
        // Leftover text, such as the second number in `2 3`, is an error, and so is a result that
        // a division by zero has made infinite.
        if (!Trim(rest).empty() || !std::isfinite(value))
            Fail();
        return value;
    }

private:
    float Sum() {
        float value = Product();
        // The loop works from left to right, so `8 - 2 - 1` is 5.
        while (const char sign = Take("+-"))
            value += sign == '+' ? Product() : -Product();
        return value;
    }

    float Product() {
        float value = Factor();
        while (const char sign = Take("*/"))
            value = sign == '*' ? value * Factor() : value / Factor();
        return value;
    }

    float Factor() {
        if (Take("-"))
            return -Factor();
        if (Take("(")) {
            const float value = Sum();
            if (!Take(")"))
                Fail();
            return value;
        }
        // The calls to Take above have skipped leading blanks, so rest[0] is the first real
        // character.
        return !rest.empty() && std::isalpha(static_cast<unsigned char>(rest[0])) ? Parameter() : Literal();
    }

    float Parameter() {
        // A minus ends a name, so `seat-height` within a sum means `seat` less `height`.
        const std::string_view name = rest.substr(0, rest.find_first_of("+-*/() "));
        rest.remove_prefix(name.size());
        return scope.Get(name, node).Number();
    }

    float Literal() {
        float value = 0;
        const auto [end, error] = std::from_chars(rest.begin(), rest.end(), value);
        if (error != std::errc{})
            Fail();
        rest = {end, rest.end()};
        return value;
    }

    /// Consumes and returns the next character if it is one of these, else 0.
    char Take(std::string_view signs) {
        rest = Trim(rest);
        if (rest.empty() || signs.find(rest[0]) == signs.npos)
            return 0;
        return std::exchange(rest, rest.substr(1))[0];
    }

    [[noreturn]] void Fail() const { node.Fail(fmt::format("\"{}\" does not give a number", node.Text())); }

    const Node& node;
    const Scope& scope;
    std::string_view rest;
};

} // namespace

Value::Value(const Node& written, const Scope& where) : node(&written), scope(&where) {
    // This replaces the scope as well as the node, so the definition is read with the names of the
    // place that supplied it.
    if (written.IsScalar() && where.Has(written.Text()))
        *this = where.Get(written.Text(), written);
}

float Value::Number() const {
    return Arithmetic(*node, *scope, Text()).Evaluate();
}

int Value::Count(int least) const {
    const int count = RoundToInt(Number());
    if (count < least)
        node->Fail(fmt::format("this must be at least {}", least));
    return count;
}

Vec2 Value::Pair() const {
    if (node->IsScalar())
        return Vec2{Number()};
    const std::vector<float> numbers = Numbers(2, 2);
    return {numbers[0], numbers[1]};
}

Vec3 Value::Triple() const {
    if (node->IsScalar())
        return Vec3{Number()};
    const std::vector<float> numbers = Numbers(3, 3);
    return {numbers[0], numbers[1], numbers[2]};
}

std::vector<float> Value::Numbers(size_t least, size_t most) const {
    std::vector<float> numbers;
    for (const Value& item : Items(least))
        numbers.push_back(item.Number());
    if (numbers.size() > most)
        node->Fail(fmt::format("this list takes at most {} numbers", most));
    // Trailing numbers that were left out become 0.
    numbers.resize(most);
    return numbers;
}

Color Value::Colour() const {
    const Nesting nesting(*node);
    const std::string_view text = Text();
    if (text.starts_with('#'))
        return node->As<Color>();

    const size_t times = text.find('*');
    const Color named = scope->Get(Trim(text.substr(0, times)), *node).Colour();
    // Everything after the first * is arithmetic, so `brick * 2 * 0.4` is brick at 0.8. The named
    // colour may itself have a brightness, and alpha is multiplied by 1.
    const float brightness = times == text.npos ? 1 : Arithmetic(*node, *scope, text.substr(times + 1)).Evaluate();
    return Color::From(named.ToVec4() * Vec4{Vec3{brightness}, 1});
}

std::vector<Value> Value::Items(size_t least) const {
    std::vector<Value> items;
    for (const Node& item : node->Items())
        items.emplace_back(item, *scope);
    if (items.size() < least)
        node->Fail(fmt::format("this list needs at least {} items", least));
    return items;
}

std::optional<Value> Value::Find(std::string_view key) const {
    return node->Find(key) ? std::optional((*this)[key]) : std::nullopt;
}

float Value::Number(std::string_view key, float fallback) const {
    return node->Find(key) ? (*this)[key].Number() : fallback;
}

int Value::Count(std::string_view key, int least, int fallback) const {
    return node->Find(key) ? (*this)[key].Count(least) : fallback;
}

Vec3 Value::Triple(std::string_view key, Vec3 fallback) const {
    return node->Find(key) ? (*this)[key].Triple() : fallback;
}

bool Value::Flag(std::string_view key, bool fallback) const {
    return node->Find(key) ? (*this)[key].Source().As<bool>() : fallback;
}

// A later definition of a name replaces an earlier one. Keeping `where` lets an argument `size:
// size` mean the user's own `size` instead of itself, when `where` is the user's scope.
void Scope::Define(const Node& map, const Scope& where) {
    for (const Node& entry : map.Entries())
        definitions[entry.Key()] = {&entry, &where};
}

bool Scope::Has(std::string_view name) const {
    return definitions.contains(name) || (outer && outer->Has(name));
}

Value Scope::Get(std::string_view name, const Node& user) const {
    const Nesting nesting(user);
    // The innermost scope comes first, so a parameter hides one of the same name further out.
    for (const Scope* scope = this; scope; scope = scope->outer)
        if (const auto found = scope->definitions.find(name); found != scope->definitions.end())
            return {*found->second.first, *found->second.second};

    std::vector<std::string> known;
    for (const Scope* scope = this; scope; scope = scope->outer)
        for (const auto& definition : scope->definitions)
            known.push_back(definition.first);
    user.FailUnknown("parameter or colour", name, known);
}

} // namespace bake
