#pragma once

#include <set>
#include <string>

namespace playtest {

/// Which of the promotion screens, the screenshot preview and the gallery a play has seen on screen.
class ScreensSeen {
public:
    /// Looks at the screens shown now.
    void Note();
    /// Their names in a fixed order, each one seen followed by those not seen, such as "more games, offer wall; not
    /// seen: broadcast".
    std::string Summary() const;

private:
    std::set<std::string> seen;
};

} // namespace playtest
