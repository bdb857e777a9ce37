// The working copies of the lumps that scripts may change, and clearing up after a game.
#pragma once

#include <string>

std::string enemy_working_copy();
std::string formation_working_copy();
void maketempbattlecopies();

// The private folder that archives are unpacked into.
std::string unpacking_folder();
void empty_unpacking_folder();

// Empties the working and the temporary folder. A game folder played in place loses only its
// ".tmp" and ".bmd" files.
void cleanworkfolders();
