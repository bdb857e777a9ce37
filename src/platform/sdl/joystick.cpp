/*
 * Reads up to two joysticks through SDL on request, with no event loop needed. Each read goes
 * through attached_stick, which refreshes SDL's state and keeps the handles open between reads, so
 * the axes and buttons are then taken from current values.
 */
#include "platform/joystick.h"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace platform {

namespace {

// Button 30 is the highest kept, so the shift below never reaches the sign bit of an int.
constexpr int max_buttons = 31;

std::array<SDL_Joystick*, 2> sticks{};

// The subsystem starts on first use, and notices sticks that are plugged in or out later.
SDL_Joystick* attached_stick(int number) {
    static const bool started = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
    if (!started || number < 0 || number >= static_cast<int>(sticks.size()))
        return nullptr;
    SDL_JoystickUpdate();
    // A reference, so that closing or opening a stick below updates the stored handle.
    SDL_Joystick*& stick = sticks[number];
    if (stick && !SDL_JoystickGetAttached(stick)) {
        SDL_JoystickClose(stick);
        stick = nullptr;
    }
    if (!stick && number < SDL_NumJoysticks()) {
        stick = SDL_JoystickOpen(number);
        // A stick just opened needs an update of its own before its state is read.
        SDL_JoystickUpdate();
    }
    return stick;
}

double axis_position(SDL_Joystick* stick, int axis) {
    if (axis >= SDL_JoystickNumAxes(stick))
        return 0;
    // The axis runs from -32768 to 32767, so the lowest value divides to slightly under -1 and is
    // raised to -1.
    return std::max(SDL_JoystickGetAxis(stick, axis) / double{SDL_JOYSTICK_AXIS_MAX}, -1.0);
}

} // namespace

std::optional<Joystick> read_joystick(int number) {
    SDL_Joystick* stick = attached_stick(number);
    if (!stick)
        return std::nullopt;
    Joystick state{0, axis_position(stick, 0), axis_position(stick, 1)};
    for (int button = 0; button < std::min(SDL_JoystickNumButtons(stick), max_buttons); ++button)
        if (SDL_JoystickGetButton(stick, button) != 0)
            state.buttons |= 1 << button;
    return state;
}

} // namespace platform
