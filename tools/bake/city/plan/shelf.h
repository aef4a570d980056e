#pragma once

#include "engine/core/node.h"

#include <map>

namespace city {

/// Things of one sort, which the description's files name. They stay where they are for as long as the shelf lives.
template <class T>
class Shelf {
public:
    explicit Shelf(std::string sort) : sort(std::move(sort)) {}

    void Add(std::string name, T thing) { things.emplace(std::move(name), std::move(thing)); }

    /// `source` is blamed when there is no such thing.
    const T& Named(const std::string& name, const engine::Node& source = {}) const {
        if (const auto found = things.find(name); found != things.end())
            return found->second;
        std::vector<std::string> known;
        for (const auto& entry : things)
            known.push_back(entry.first);
        source.FailUnknown(sort, name, known);
    }

    const T& operator[](const engine::Node& name) const { return Named(name.Text(), name); }

    /// What the map names under the key, or none.
    const T* Optional(const engine::Node& map, std::string_view key) const {
        return map.Find(key) ? &(*this)[map[key]] : nullptr;
    }

    /// The one or several that the map names under the key, if any.
    std::vector<const T*> Several(const engine::Node& map, std::string_view key) const {
        std::vector<const T*> named;
        if (const engine::Node* names = map.Find(key))
            for (const engine::Node& name : names->OneOrMore())
                named.push_back(&(*this)[name]);
        return named;
    }

private:
    std::string sort;
    std::map<std::string, T> things;
};

} // namespace city
