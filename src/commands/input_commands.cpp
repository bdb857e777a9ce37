// Commands for the keyboard, joysticks and the mouse.
#include "commands/families.h"
#include "engine/debug_log.h"
#include "engine/joystick.h"
#include "engine/keys.h"
#include "engine/mouse.h"
#include "engine/pages.h"
#include "engine/scancodes.h"
#include "engine/text.h"

namespace {

constexpr int joystick_button_count = 16;

using Joystick = Clamped<0, 3>;
using MouseButton = Index<2>; // left, right
using ScreenX = Clamped<0, page_width - 1>;
using ScreenY = Clamped<0, page_height - 1>;

// The numbers after the scancodes stand for a joystick's buttons and directions.
namespace joystick_input {
// Buttons take the 16 numbers from scancode_count on, and the four directions follow at
// scancode_count + 16 to + 19. The range accepted by key_or_button_down ends at the last of these.
constexpr int first_button = scancode_count;
constexpr int left = first_button + joystick_button_count;
constexpr int right = left + 1;
constexpr int up = left + 2;
constexpr int down = left + 3;
} // namespace joystick_input

struct JoystickReading {
    int buttons = 0, x = 0, y = 0;
};

// One that does not answer is at rest.
JoystickReading read_joystick(Joystick number) {
    JoystickReading reading;
    joystickreadraw(number, reading.buttons, reading.x, reading.y);
    return reading;
}

// Only the "down" and "pressed" bits are passed on, and both may be set at once. A scancode out of
// range is logged and reads as 0.
int key_state(int scancode) {
    if (is_index(scancode, key::last))
        return keyval(scancode) & (key_bit::down | key_bit::pressed);
    debuglogwrite(concat("invalid scancode keyval(", scancode, ')'));
    return 0;
}

bool key_or_button_down(Within<key::escape, joystick_input::down> input, Joystick joystick) {
    if (input <= key::last)
        return key_down(input);
    // A direction counts as held once the stick is at least half of its reach from the centre, so
    // smaller movements are ignored.
    constexpr int half_way = joystick_reach / 2;
    const JoystickReading reading = read_joystick(joystick);
    switch (input) {
    case joystick_input::left:
        return reading.x <= -half_way;
    case joystick_input::right:
        return reading.x >= half_way;
    case joystick_input::up:
        return reading.y <= -half_way;
    case joystick_input::down:
        return reading.y >= half_way;
    default:
        // The remaining numbers are buttons: first_button tests bit 0, the next one bit 1.
        return has_bit(reading.buttons, input - joystick_input::first_button);
    }
}

// Buttons count from 1 here, so button 3 tests bit 2. Numbers out of range become 1 or 16.
bool joystick_button_down(Clamped<1, joystick_button_count> button, Joystick joystick) {
    return has_bit(read_joystick(joystick).buttons, button - 1);
}

int joystick_position(Clamped<0, 1> axis, int scale, Joystick joystick) {
    const JoystickReading reading = read_joystick(joystick);
    // A long double keeps the product with a large scale from overflowing an int. A stick at half
    // its reach with scale 100 gives 50.
    const long double position = axis == 0 ? reading.x : reading.y;
    return round_down(position * scale / joystick_reach);
}

// Lifts any limits set by confine_pointer, as the pointer may again use the whole page.
bool start_mouse() {
    mouserectset(0, page_width - 1, 0, page_height - 1);
    mouseread(mouse_state);
    return mousepresent();
}

// Answers from the last reading in mouse_state and does not ask the mouse again.
bool mouse_button_down(MouseButton button) {
    return has_bit(mouse_state.buttons, button);
}

void place_pointer(ScreenX x, ScreenY y) {
    mousemove(x, y);
    // Read again at once, so that a script asking for pointer_x or pointer_y straight afterwards
    // does not get the reading from before the move.
    mouseread(mouse_state);
}

void confine_pointer(ScreenX left, ScreenX right, ScreenY top, ScreenY bottom) {
    mouserectset(left, right, top, bottom);
    mouseread(mouse_state);
}

} // namespace

const CommandFamily input_commands{
    {Command::key_state, key_state},
    {Command::key_or_button_down, key_or_button_down},
    {Command::joystick_button_down, joystick_button_down},
    {Command::joystick_position, joystick_position},
    {Command::start_mouse, start_mouse},
    {Command::pointer_x, [] { return mouse_state.x; }},
    {Command::pointer_y, [] { return mouse_state.y; }},
    {Command::mouse_button_down, mouse_button_down},
    {Command::place_pointer, place_pointer},
    {Command::confine_pointer, confine_pointer},
};
