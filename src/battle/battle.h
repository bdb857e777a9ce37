// A battle, from the fade into it to the fade out of it.
#pragma once

// True when the battle was won or a timer ended it; false when the party ran or fell, and a fall
// sets game_over_flag. All four pages are cleared afterwards and the screen is left black.
bool run_battle(int formation);
