// Opening a game: from its archive or folder to lumps that are ready to be read.
#pragma once

#include "engine/font.h"
#include "gamedata/working_files.h"

#include <string>

inline Font font_array{};

// Sets the paths of game_paths.h for an archive or a game folder.
void set_game_file(const std::string& path);

// Unpacks game_file unless it is played in place, logs it, loads its font and general data,
// upgrades it, and makes the working copies and unpacks the scripts into the temporary folder.
void open_game_data();
