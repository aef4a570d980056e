#pragma once

#include <array>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Enumerations by name. One is made known with BOOST_DESCRIBE_ENUM, or BOOST_DESCRIBE_NESTED_ENUM inside a class.
namespace engine {

template <class T>
concept NamedEnum = boost::describe::has_describe_enumerators<T>::value;

/// Every member with its name, in the order described.
template <NamedEnum Enum>
auto EnumMembers() {
    return []<template <class...> class List, class... Members>(List<Members...>) {
        return std::array{std::pair<std::string_view, Enum>(Members::name, Members::value)...};
    }(boost::describe::describe_enumerators<Enum>());
}

template <NamedEnum Enum>
std::vector<std::string> EnumNames() {
    std::vector<std::string> names;
    for (const auto& member : EnumMembers<Enum>())
        names.emplace_back(member.first);
    return names;
}

/// The member's name, or the number of a value that has none.
template <NamedEnum Enum>
std::string ToText(Enum value) {
    for (const auto& [name, member] : EnumMembers<Enum>())
        if (member == value)
            return std::string(name);
    return std::to_string(static_cast<int>(value));
}

template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view text) {
    for (const auto& [name, member] : EnumMembers<Enum>())
        if (name == text)
            return member;
    return std::nullopt;
}

} // namespace engine
