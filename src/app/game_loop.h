// The game loop: from the title, through a new or a loaded game, and back.
#pragma once

// Returns when the player leaves the game for good.
void run_game_loop();

// Replaces the game in progress by a saved one. A slot that holds none is ignored.
void load_saved_game(int slot);
