// Key states. A background thread samples the keyboard every 25 ms and keypoll hands the result to
// the main thread once a frame, so a tap between two frames is still seen.
#pragma once

#include "engine/scancodes.h"

// The bits of keyval's result.
namespace key_bit {
constexpr int down = 1;
constexpr int pressed = 2; // a new press or an auto-repeat
constexpr int fresh = 4;   // a new press
} // namespace key_bit

// Starting forgets every key and click so far.
void keythreadstart();
void keythreadstop();

void keypoll();

// Wait and rate are the auto-repeat's, in polls; 0 takes the default. Unknown scancodes give 0.
int keyval(int scancode, int wait = 0, int rate = 0);

// Down, or tapped since the last poll.
inline bool key_down(int scancode) {
    return keyval(scancode) > 0;
}

// Newly pressed or repeating.
inline bool key_pressed(int scancode) {
    return keyval(scancode) > 1;
}

// The lowest scancode of first..last that is newly pressed or repeating, else key::none.
int first_key_pressed(int first, int last);

void keyclear(int scancode);
void keyrepeatset(int wait, int rate);

// For loops that do not call controlsread: ends the program if the window's close button was used.
void leaveifclosed();

// Both wait for a key and return its scancode. The window's close button ends the program.
int keywaitany();
int keywaitnew(bool modifiers_count = false);
