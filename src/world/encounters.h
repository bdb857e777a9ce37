// Battles as the map sees them: the foe map, the countdown to a random battle, and the way into a
// battle and back.
#pragma once

#include "gamedata/formations.h"
#include "platform/file.h"

#include <array>

// The current map's "e" lump, with a formation set for each tile.
inline platform::File foemap_file;

// A map without one shows the error box, and then has no random battles.
void open_foe_map();
int foemap_at(int x, int y);

inline std::array<int, formation_set_count> formation_set_rates{};
void load_formation_set_rates();

void reset_battle_countdown();
// Lowers the countdown by the rate of the leader's tile, unless a fade-in is pending.
void count_step_toward_battle();

// Starts a battle, or the map's script for one, when the countdown has run out.
void check_random_battle();

// Runs the battle and re-enters the map, leaving the fade-in to the caller. False, with nothing
// done, for a negative formation.
bool fight_battle(int formation);
