#include "engine/controls.h"

#include "engine/command_line.h"
#include "engine/hooks.h"
#include "engine/joystick.h"
#include "engine/keys.h"

#include <algorithm>

namespace {

// Entries of control_keys. The first four are the directions, in the order of the controls.
namespace binding {
constexpr int first_use = 4, last_use = 6;
constexpr int first_cancel = 7, last_cancel = 8;
constexpr int first_menu = 9, last_menu = 10;
constexpr int calibrate = 11; // with Ctrl
constexpr int extra = 12;
} // namespace binding

constexpr int direction_count = 4;

// The thresholds before calibration lie beyond the stick's reach; see below_threshold.
constexpr int uncalibrated_up_left_threshold = 150;
constexpr int uncalibrated_down_right_threshold = 650;
constexpr int held = key_bit::down;
constexpr int pressed = key_bit::pressed;

// A joystick button plays a short sequence of control values, one a frame.
enum class ButtonPhase { idle, holding, press, release };
ButtonPhase joy_use_state = ButtonPhase::idle;
ButtonPhase joy_menu_state = ButtonPhase::idle;

bool freshly_pressed(int scancode) {
    return (keyval(scancode) & key_bit::fresh) != 0;
}

void handle_hot_keys() {
    leaveifclosed();
    if (key_down(key::page_up) && key_down(key::page_down) && key_pressed(key::escape))
        engine_hooks.leave_program(false);
    if (key_down(key::alt) && freshly_pressed(key::enter))
        windowedtoggle();
    if (freshly_pressed(key::f12))
        engine_hooks.save_screenshot();
}

int any_bound_key(int first, int last) {
    int state = 0;
    for (int entry = first; entry <= last; ++entry)
        state |= keyval(control_keys[entry]);
    return state;
}

void read_keyboard() {
    for (int direction = 0; direction < direction_count; ++direction)
        controls[direction] = keyval(control_keys[direction]);
    controls[control::use] = any_bound_key(binding::first_use, binding::last_use);
    controls[control::cancel] = any_bound_key(binding::first_cancel, binding::last_cancel);
    controls[control::menu] = any_bound_key(binding::first_menu, binding::last_menu);
    if (engine_hooks.joystick_calibrated() == 0 && key_down(key::ctrl) &&
        key_pressed(control_keys[binding::calibrate])) {
        joystickcalibrate();
        joystickprobe();
    }
    controls[control::extra] = keyval(control_keys[binding::extra]);
}

// False when no joystick was thought to be there.
bool read_first_joystick() {
    for (int number = 0; number < joystick_count; ++number) {
        if (joystick_present[number]) {
            joystick_present[number] = joystickread(joystick_config.state, number);
            return true;
        }
    }
    return false;
}

// A held stick repeats on every second frame; up starts doing so a frame before the others.
void push_direction(int direction) {
    const int previous = controls[control::previous_directions + direction];
    if (previous == (held | pressed))
        controls[direction] = direction == control::up ? pressed : held;
    else if (previous == pressed)
        controls[direction] = held;
    else
        controls[direction] = previous == held ? pressed : held | pressed;
}

// The default thresholds lie beyond the stick's reach. Met with a game saved as calibrated, they
// would hold up and left for good.
bool below_threshold(int position, int threshold) {
    return position < threshold && threshold <= joystick_reach;
}

void steer_with_stick() {
    const JoystickConfig& config = joystick_config;
    if (below_threshold(config.state.y, config.up_threshold))
        push_direction(control::up);
    if (config.state.y > config.down_threshold)
        push_direction(control::down);
    if (below_threshold(config.state.x, config.left_threshold))
        push_direction(control::left);
    if (config.state.x > config.right_threshold)
        push_direction(control::right);
}

// The end of both buttons' sequences: the control is pressed for a frame, then held for one.
void play_press(ButtonPhase& phase, int which) {
    controls[which] = phase == ButtonPhase::press ? pressed : held;
    phase = phase == ButtonPhase::press ? ButtonPhase::release : ButtonPhase::idle;
}

void step_use_button(bool down) {
    if (joy_use_state != ButtonPhase::idle)
        play_press(joy_use_state, control::use);
    else if (down)
        joy_use_state = ButtonPhase::press;
}

// Menu while the button is held, then cancel once it is let go.
void step_menu_button(bool down) {
    if (joy_menu_state == ButtonPhase::idle) {
        if (down)
            joy_menu_state = ButtonPhase::holding;
    } else if (joy_menu_state == ButtonPhase::holding) {
        controls[control::menu] = pressed;
        if (!down)
            joy_menu_state = ButtonPhase::press;
    } else {
        play_press(joy_menu_state, control::cancel);
    }
}

void read_joystick_controls() {
    if (!read_first_joystick() || engine_hooks.joystick_calibrated() == 0)
        return;
    steer_with_stick();
    step_use_button(joystick_config.state.pressed[joystick_config.use_button]);
    step_menu_button(joystick_config.state.pressed[joystick_config.menu_button]);
    std::copy_n(controls.begin(), direction_count, controls.begin() + control::previous_directions);
}

} // namespace

void controlsdefault() {
    control_keys = {key::up,     key::down,  key::left, key::right, // directions
                    key::space,  key::enter, key::ctrl,             // use
                    key::escape, key::alt,                          // cancel
                    key::escape, key::tab,                          // menu
                    key::j,      key::comma};
    joystick_config.up_threshold = joystick_config.left_threshold = uncalibrated_up_left_threshold;
    joystick_config.down_threshold = joystick_config.right_threshold =
        uncalibrated_down_right_threshold;
}

void controlsread() {
    handle_hot_keys();
    controlsclear();
    // Kept from the last frame, a press of the extra key would act again on every paused frame.
    controls[control::extra] = 0;
    if (key_down(key::pause))
        return;
    read_keyboard();
    read_joystick_controls();
}

void controlsclear() {
    std::fill_n(controls.begin(), control::last_cleared + 1, 0);
}

void controlsclearusecancel() {
    controls[control::use] = 0;
    controls[control::cancel] = 0;
}

bool confirmkeypressed() {
    return key_pressed(key::enter) || key_pressed(key::space);
}
