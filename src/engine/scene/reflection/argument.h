#pragma once

#include "engine/scene/ref.h"

#include <any>
#include <string_view>

namespace engine {

template <class T>
inline constexpr bool isRef = false;
template <class T>
inline constexpr bool isRef<Ref<T>> = true;

/// The entity class behind a parameter `T*`, `T&` or `Ref<T>`; for other parameters, their plain type.
template <class Parameter>
struct Pointee {
    using Type = std::remove_cv_t<std::remove_pointer_t<Parameter>>;
};
template <class T>
struct Pointee<Ref<T>> {
    using Type = T;
};
template <class Parameter>
using PointeeOf = typename Pointee<std::remove_cvref_t<Parameter>>::Type;

template <class Parameter>
concept NamesEntity = std::is_base_of_v<Entity, PointeeOf<Parameter>>;

/// The one value that a message or an event carries to an operation: an entity, any copyable value, or nothing.
class Argument {
public:
    Argument() = default;

    template <class T>
    requires(!std::same_as<T, Argument>) Argument(const T& given) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>)
            value = std::string(given);
        else if constexpr (!NamesEntity<T>)
            value = given;
        else if constexpr (std::is_pointer_v<T>)
            value = Ref<Entity>(given ? given->Id() : EntityId{});
        else
            value = Ref<Entity>(given.Id());
    }

    bool IsEmpty() const { return !value.has_value(); }

    template <class T>
    const T* Holds() const {
        return std::any_cast<T>(&value);
    }

    /// The value as that parameter wants it. Throws when it is of another type.
    template <class Parameter>
    decltype(auto) As() const {
        using Plain = std::remove_cvref_t<Parameter>;
        if constexpr (NamesEntity<Parameter>) {
            const Ref<PointeeOf<Parameter>> target = dynamic_cast<PointeeOf<Parameter>*>(Exactly<Ref<Entity>>().Get());
            if constexpr (isRef<Plain>)
                return Plain(target);
            else if constexpr (std::is_pointer_v<Plain>)
                return target.Get();
            else
                return *target;
        } else if constexpr (std::same_as<Plain, float>) {
            return Holds<int>() ? static_cast<float>(*Holds<int>()) : float{Exactly<float>()};
        } else if constexpr (std::same_as<Plain, std::string_view>) {
            return Exactly<std::string>();
        } else {
            return Exactly<Plain>();
        }
    }

private:
    template <class T>
    const T& Exactly() const {
        const T* held = Holds<T>();
        return held ? *held : throw std::invalid_argument("an operation was given no argument of the type it takes");
    }

    std::any value;
};

} // namespace engine
