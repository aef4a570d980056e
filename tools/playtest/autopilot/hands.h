#pragma once

#include <string_view>

namespace autopilot {

class Rig;

/// Works the on-screen controls by their keys, which are either down or up; what lies between is made by tapping.
class Hands {
public:
    Hands() = default;
    Hands(const Hands&) = delete;
    /// Lets go of everything.
    ~Hands();

    /// From -1, full left lock, to 1.
    void Steer(float lock);
    /// Changes gear when the bus stands, then holds the speed, in metres a second.
    void Drive(const Rig& rig, int direction, float speed);
    void Stop();

private:
    /// Frames until the gear key may be pressed again.
    int gearWait = 0;
};

} // namespace autopilot
