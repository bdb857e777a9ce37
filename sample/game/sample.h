// "The Borrowed Light", the sample game: the game being made, and the steps that make it.
#pragma once

#include "builder/game.h"
#include "game/names.h"

namespace sample {

using namespace builder;

inline Game game;

void add_music();
void add_sounds();
void add_backdrops();
void add_attacks();
void add_party();
void add_enemies();
void add_village();
void add_houses();
void add_meadow();
void add_cave();
void add_story();
void add_interface(); // last, when every colour has been chosen

// A fault in the game's own sources: says so and ends the program.
[[noreturn]] void fail(const std::string& message);

} // namespace sample
