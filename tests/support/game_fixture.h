// Opens a built game without the frame loop, for tests of the rules, scripts, battles and screens.
#pragma once

#include "builder/game.h"

// Leaves the player as it is when a new game is about to enter its first map: video and audio open,
// the game's data, colours and font loaded, hero 0 in slot 0, and the debug log empty unless the
// game itself gave cause for a line. The game is written to "game.rpg" in the scratch folder.
void open_test_game(const builder::Game& game = {});

// The same for an archive or a game folder that the test has written.
void open_test_game_file(const std::string& path);

// Takes the "Playing game" line out of the debug log.
void drop_opening_log_line();
