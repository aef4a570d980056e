#pragma once

#include "engine/core/node.h"

#include <map>
#include <optional>

namespace bake {

class Scope;

/// A piece of a model file together with the parameters that it may name.
class Value {
public:
    /// A node that is just the name of a parameter stands for that parameter's value.
    Value(const engine::Node& written, const Scope& where);

    const engine::Node& Source() const { return *node; }
    const Scope& Names() const { return *scope; }

    /// A sum of numbers and parameters with + - * / and brackets.
    float Number() const;
    int Count(int least) const;
    const std::string& Text() const { return node->Text(); }
    /// A list of the components, or one number for all of them.
    engine::Vec2 Pair() const;
    engine::Vec3 Triple() const;
    std::vector<float> Numbers(size_t least, size_t most) const;
    /// "#RRGGBB" or the name of one, perhaps with a brightness: `brick * 0.8`.
    engine::Color Colour() const;

    std::vector<Value> Items(size_t least = 0) const;
    std::optional<Value> Find(std::string_view key) const;
    Value operator[](std::string_view key) const { return {(*node)[key], *scope}; }
    float Number(std::string_view key, float fallback) const;
    int Count(std::string_view key, int least, int fallback) const;
    engine::Vec3 Triple(std::string_view key, engine::Vec3 fallback) const;
    bool Flag(std::string_view key, bool fallback) const;

private:
    const engine::Node* node;
    const Scope* scope;
};

/// The parameters of one use of a model. A name that it lacks is looked for in its user's scope, and last in the
/// palette.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : outer(outer) {}
    Scope(const Scope&) = delete;

    /// Defines every entry of the map, to be worked out in the scope `where`. Both must outlive this scope.
    void Define(const engine::Node& map, const Scope& where);

    bool Has(std::string_view name) const;
    /// `user` is blamed when there is no such parameter.
    Value Get(std::string_view name, const engine::Node& user) const;

private:
    const Scope* outer;
    std::map<std::string, std::pair<const engine::Node*, const Scope*>, std::less<>> definitions;
};

} // namespace bake
