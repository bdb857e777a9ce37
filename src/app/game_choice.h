// Finding out which game to play. Both give an archive or a game folder, or an empty text.
#pragma once

#include <string>

// The first game on the command line, or else one beside the program that bears its name.
std::string find_named_game();

// Through the file chooser.
std::string ask_for_game();
