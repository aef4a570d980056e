#pragma once

#include <string>

namespace playtest {
class Playthrough;
}

namespace autopilot {

/// Whether the autopilot heads for a red side target before the level's main one, as a player who wants every task
/// does, or leaves it.
enum class SideTrips { Leave, Take };

/// Plays until the level is decided or the time is up, then lets go. Gives "won", "failed" or "driving".
std::string Drive(playtest::Playthrough& play, double seconds, SideTrips sideTrips = SideTrips::Leave);

/// Of the player's bus: "speed" in km/h, "x", "y", "z", or "yaw" in degrees. It is "none" while there is no bus.
std::string BusValue(const std::string& name);

} // namespace autopilot
