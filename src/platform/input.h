// The keyboard and the mouse. The window reports each change as it happens and the readers, on any
// thread, are given the changes one step at a time, so that no press is too short to be seen.
#pragma once

#include <bitset>

namespace platform {

using KeySet = std::bitset<128>; // by set-1 scancode

// The keys that are down. From one call to the next a key changes at most once, and a new press of
// a key in `held_back` does not happen yet. Later changes wait their turn, so the order is kept.
KeySet read_keys(const KeySet& held_back);

namespace mouse_button {
constexpr int left = 1;
constexpr int right = 2;
constexpr int middle = 4;
} // namespace mouse_button

struct Pointer {
    int x = 0, y = 0; // in the window's picture; where it last was while it is outside
    int wheel = 0;    // the sum of all turns
    int buttons = 0;
};
// From one call to the next the buttons change at most once.
Pointer read_pointer();

// For the window's implementations.
void report_key(int scancode, bool down);
void report_buttons(int buttons);
void report_position(int x, int y);
void report_wheel(int steps);
void forget_input();

} // namespace platform
