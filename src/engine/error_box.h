// Problems that are shown to the player.
#pragma once

#include <string_view>

// For missing essential data; also logged. Esc ends the program with exit code 1; any other key
// returns.
void errorbox(std::string_view message);

// Logs the message, shows it on the visible page and waits for a key.
void debuglogbox(std::string_view message);
