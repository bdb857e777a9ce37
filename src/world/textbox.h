// The text box on the map screen: showing it, and what follows when it is dismissed.
#pragma once

#include "gamedata/textboxes.h"

// The box being shown, with its codes expanded.
inline TextBox textbox;
inline int textbox_number = 0; // after any "instead" jumps
inline int choice_cursor = 0;

// 0: no box. Counts down from 8 as the lines appear, and stays at 1 once all are there.
inline int textbox_shown = 0;
constexpr int fully_shown = 1;

// Shows the box, or the one that stands in for it. False when a script ran instead.
bool prepare_textbox(int number);

// Dismisses the box being shown, if any, and performs its after-actions.
void advance_textbox();

// Also reveals one more line.
void draw_textbox();
