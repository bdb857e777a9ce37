// Ending a game, and ending the program.
#pragma once

// Leaves nothing of the game behind, so that another can be chosen.
void close_game();

// Clears up and ends the process with code 0.
[[noreturn]] void leave_program(bool fade);
