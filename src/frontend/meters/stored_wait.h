#pragma once

#include <optional>
#include <string>

/// The local day of the year times 86,400, plus the seconds since midnight. It starts again with each year.
double YearSecondsStamp();

/// A wait in real time that goes on while the game is closed, because its end is stored as a YearSecondsStamp.
struct StoredWait {
    std::string key;
    float length = 0; // seconds

    /// None when what is stored is missing or no finite number.
    std::optional<double> End() const;
    /// Stores the end of a wait that begins now, and gives it.
    double Restart() const;
    /// Negative when overdue. An end that lies further off than a whole wait, because the clock was set back, is
    /// replaced.
    float SecondsUntil(double& end) const;
};
