// The joysticks of the scripted machine.
#include "platform/joystick.h"

#include "platform/scripted/machine.h"

namespace platform {

using scripted::machine;

std::optional<Joystick> read_joystick(int number) {
    if (number < 0 || number >= static_cast<int>(machine.joysticks.size()))
        return std::nullopt;
    return machine.joysticks[number];
}

} // namespace platform
