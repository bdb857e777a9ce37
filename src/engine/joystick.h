// Joysticks: reading them, their calibration and "joyset.ini" beside the program.
#pragma once

#include <array>
#include <string>
#include <string_view>

constexpr int joystick_count = 2;
constexpr int joystick_reach = 100; // of either axis, to either side

struct JoystickState {
    int x = 0, y = 0;
    std::array<bool, 2> pressed{};
};

struct JoystickConfig {
    JoystickState state; // of the last read
    int up_threshold = 0, down_threshold = 0, left_threshold = 0, right_threshold = 0;
    int use_button = 0, menu_button = 1; // indexes into state.pressed
};

inline JoystickConfig joystick_config;
inline std::array<bool, joystick_count> joystick_present{}; // answered its last read

// False, with the results untouched, when that joystick does not answer.
bool joystickread(JoystickState& state, int number);
// The backend's reads under joystickread: its two buttons, or the raw bits for scripts.
bool displayjoystickread(JoystickState& state, int number);
bool joystickreadraw(int number, int& buttons, int& x, int& y);

// Reads both joysticks once to fill joystick_present.
void joystickprobe();

void joystickcalibrate();
void joystickconfigload();
void joystickconfigsave();
bool inilineparse(std::string_view line, std::string_view name, std::string& value);
