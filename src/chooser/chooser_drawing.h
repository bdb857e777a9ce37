// The file chooser's screen, and what it shows while a folder is being read.
#pragma once

#include "chooser/chooser_state.h"

void draw_chooser(const ChooserState& state);

// These draw over the frame on show_page.
void blank_chooser_info(const ChooserState& state);
void show_chooser_reading(const ChooserState& state);
void chooser_progress_step(ChooserState& state);
