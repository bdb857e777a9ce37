// What commands remember from one call to the next. It is not saved, and outlives a new game.
#pragma once

#include <array>

// The party slot, or -1 for all, that was last given a level or experience by a script.
inline int last_levelled_slot = 0;

// Once a script has set an alias, the commands that play a sound or ask about one take aliases.
inline std::array<int, 8> sound_aliases{}; // sound + 1; 0: empty
inline bool sound_aliases_on = false;

// For when another game is opened.
inline void forget_command_state() {
    last_levelled_slot = 0;
    sound_aliases = {};
    sound_aliases_on = false;
}
