// Joysticks and game pads.
#pragma once

#include <optional>

namespace platform {

struct Joystick {
    int buttons = 0;     // one bit each
    double x = 0, y = 0; // -1..1
};

// Joystick 0 or 1; nothing when it is not plugged in.
std::optional<Joystick> read_joystick(int number);

} // namespace platform
