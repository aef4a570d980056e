#pragma once

#include "playtest/arguments.h"

#include <functional>

namespace playtest {

class Playthrough;

/// Something of the game that a script reads, anew each time. A line break in it is written \n.
using Value = std::function<std::string()>;

/// Every stored setting as KEY=VALUE, in the order of their keys, joined by " | ".
std::string AllSettings();

/// Takes the words of one value off the line.
Value TakeValue(Playthrough& play, Arguments& arguments);

/// The words VALUE OP LITERAL.
class Condition {
public:
    Condition(Playthrough& play, Arguments& arguments);

    bool Holds() const;
    /// What was wanted and what is found.
    std::string Complaint() const;

private:
    Value value;
    std::string comparison;
    std::string literal;
};

} // namespace playtest
