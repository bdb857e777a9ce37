// A formation's enemies as combatants: loading them, calling more of them, and counting them.
#pragma once

#include "battle/battle_state.h"

inline BattleEnemyDef& enemy_in_slot(BattleState& battle, int slot) {
    return battle.enemy_defs[formation_entry_of(slot)];
}

// An empty entry is left alone. The slot keeps its ready meter and its status counters.
void load_battle_enemy(BattleState& battle, int entry);

enum class SpawnOrder { lowest_entry_first, highest_entry_first };

// Brings in as many of an enemy as the caller's definition says, while entries are free, and gives
// how many came.
int spawn_enemies(BattleState& battle, int caller, int enemy_plus_one, SpawnOrder order);

// For the enemy that the running action has just reached.
void spawn_on_element_hit(BattleState& battle, int slot);
// Each of the two spawns on death is used once. Gives how many enemies came.
int spawn_on_death(BattleState& battle, int slot);
// Whether settling the death of the enemy in the slot would call any in, with the formation's
// entries as given: a copy may have freed those whose deaths are settled before it.
bool calls_on_death(const BattleState& battle, const Formation& formation, int slot);

int count_living_enemies(const BattleState& battle);
int count_targetable_enemies(const BattleState& battle); // by the heroes
int count_dissolving_enemies(const BattleState& battle);
bool unescapable_enemy_alive(const BattleState& battle);
