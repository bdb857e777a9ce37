// What is shown before play begins.
#pragma once

// Warns of a game that is too old or too new, and waits for a key.
void rpg_version_warning(int format_version);

// False when the player cancelled.
bool title_screen();

void start_title_music();
