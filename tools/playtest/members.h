#pragma once

#include "engine/scene/scene.h"

namespace playtest {

/// A word such as "Cover.OnProMode" or "Garage.buses.0.price", with the class looked up.
struct MemberName {
    /// Fails for an unknown class, and for a word without a member.
    explicit MemberName(std::string_view word);

    /// The first live component of the class in scene order, active or not; none when there is none.
    engine::Component* FirstComponent() const;

    const engine::ClassInfo* owner;
    /// All that follows the class and its point.
    std::string member;
};

/// Calls the operation on the first component of its class. The argument is written as in a content file.
void Call(const MemberName& name, const std::optional<std::string>& argument);

} // namespace playtest
