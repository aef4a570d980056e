#pragma once

#include <string>

namespace playtest {
class Playthrough;
}

namespace autopilot {

/// Plays until the level is decided or the time is up, then lets go. Gives "won", "failed" or "driving".
std::string Drive(playtest::Playthrough& play, double seconds);

/// Of the player's bus: "speed" in km/h, "x", "y", "z", or "yaw" in degrees. It is "none" while there is no bus.
std::string BusValue(const std::string& name);

} // namespace autopilot
