// The names of things, read from the game's lumps. A negative number gives an empty name.
#pragma once

#include <string>

std::string itemname(int item);
std::string attackname(int attack);
std::string mapname(int map);
std::string songname(int song, bool with_number); // -1 gives "-none-"
std::string tagname(int condition);

// The name of a script or of a trigger of that table (0: `id` is a script's own).
std::string scriptdisplayname(int id, int trigger_table);
// Forgets the names looked up so far; called when another game is opened.
void clear_script_name_cache();
