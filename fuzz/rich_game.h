// A small game with some of everything in it, for the fuzzers to damage and play. The plans in
// regressions/ name its records by number, so new ones go after those that are there.
#pragma once

#include "builder/game.h"
#include "fuzz/plan.h"

namespace fuzz {

namespace script_id {
constexpr int plan = 1;  // the new-game script, which holds a plan's commands
constexpr int added = 2; // whatever a fuzzer adds
constexpr int count = 3; // counts its calls in a global
constexpr int pause = 4; // waits, and calls the other
constexpr int party = 5; // recruits all the heroes and fills the inventory
} // namespace script_id

namespace rich {
constexpr int hero_count = 6;
constexpr int item_count = 12;
constexpr int attack_count = 44;
constexpr int formation_count = 4;
constexpr int box_count = 10;
constexpr int main_menu_rows = 16;
} // namespace rich

// Without script_id::plan and script_id::added.
const builder::Lumps& rich_game();

// Its heroes, items, attacks, enemies and formations.
void add_combatants(builder::Game& game);

// Short plans that between them go everywhere in it.
std::vector<Plan> tours();

} // namespace fuzz
