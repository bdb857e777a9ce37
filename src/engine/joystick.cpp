/*
 * Reads the joysticks through the platform layer and keeps their calibration in a text file of
 * NAME=number lines. A reading passes from joystickreadraw, which scales the axes, through
 * displayjoystickread, which picks out two buttons. Loading and saving walk the same settings
 * table, so a name added there is both written and read back.
 */
#include "engine/joystick.h"

#include "engine/files.h"
#include "engine/hooks.h"
#include "engine/numbers.h"
#include "engine/pacing.h"
#include "engine/paths.h"
#include "engine/text.h"
#include "platform/joystick.h"

#include <vector>

namespace {

constexpr int max_ini_lines = 100;
constexpr int max_value_length = 32;

// Pairs a name in the file with a member of JoystickConfig. The name must be in upper case, as
// inilineparse compares it with an upper-cased line.
struct Setting {
    std::string_view name;
    int JoystickConfig::*field;
};
constexpr std::array<Setting, 6> settings = {{
    {"UPTHRESH", &JoystickConfig::up_threshold},
    {"DOWNTHRESH", &JoystickConfig::down_threshold},
    {"LEFTTHRESH", &JoystickConfig::left_threshold},
    {"RIGHTTHRESH", &JoystickConfig::right_threshold},
    {"USEBUTTON", &JoystickConfig::use_button},
    {"MENUBUTTON", &JoystickConfig::menu_button},
}};

std::string ini_file() {
    return programfolder() + "joyset.ini";
}

} // namespace

bool joystickreadraw(int number, int& buttons, int& x, int& y) {
    const auto stick = platform::read_joystick(number);
    if (!stick)
        return false;
    buttons = stick->buttons;
    x = round_down(stick->x * joystick_reach);
    y = round_down(stick->y * joystick_reach);
    return true;
}

bool displayjoystickread(JoystickState& state, int number) {
    int buttons = 0;
    if (!joystickreadraw(number, buttons, state.x, state.y))
        return false;
    state.pressed = {has_bit(buttons, 0), has_bit(buttons, 1)};
    return true;
}

bool joystickread(JoystickState& state, int number) {
    return displayjoystickread(state, number);
}

void joystickprobe() {
    // Both reads share joystick_config.state, so it ends up holding the last joystick that
    // answered.
    for (int number = 0; number < joystick_count; ++number)
        joystick_present[number] = joystickread(joystick_config.state, number);
}

bool inilineparse(std::string_view line, std::string_view name, std::string& value) {
    const std::string start = concat(name, '=');
    if (uppercase(line.substr(0, start.size())) != start)
        return false;
    // For USEBUTTON, the line "usebutton= 1" gives "1". The cut to max_value_length comes before
    // the trimming, so leading blanks count towards it.
    value = uppercase(trimmed(line.substr(start.size(), max_value_length)));
    return true;
}

void joystickconfigload() {
    if (!fileexists(ini_file()))
        return;
    for (const std::string& line : filereadlines(ini_file(), max_ini_lines))
        for (const Setting& setting : settings)
            if (std::string value; inilineparse(line, setting.name, value))
                joystick_config.*setting.field = text_to_int(value);
    // These index state.pressed, which has two entries, so a number such as 7 from the file
    // becomes 1.
    joystick_config.use_button = clampvalue(joystick_config.use_button, 0, 1);
    joystick_config.menu_button = clampvalue(joystick_config.menu_button, 0, 1);
    setwait(frame_ms);
    dowait();
    engine_hooks.joystick_calibrated() = 1;
}

void joystickconfigsave() {
    std::vector<std::string> lines = {"#Joystick/gamepad configuration"};
    for (const Setting& setting : settings)
        lines.push_back(concat(setting.name, '=', joystick_config.*setting.field));
    filewritelines(ini_file(), lines);
}
