// Spell lists, what spells cost, and attacks used outside battle.
#pragma once

#include "gamedata/attacks.h"

int count_spells_in_list(int slot, int list);
int mp_cost_after_focus(int cost, int focus);

// Whether the hero's definition has that spell, with that learn word, at a place still empty.
bool can_learn_spell(int slot, int attack_plus_one, int learn_level);
// Fills every such place; true when there was one.
bool trylearn(int slot, int attack_plus_one, int learn_level);

// As the attack below: any living hero will do.
constexpr int no_attack = -1;

bool can_target_hero(int slot, int attack);
int count_target_heroes(int attack); // among the active ones

// Moves `slot` in a direction (1 or -1) to an active hero that the attack can target; when there
// is none it becomes no_slot.
bool next_target_hero(int step, int& slot, int attack, bool start_at_current);

// The caster is no_slot for an item. `all_heroes` is 0 for one target, else the number of valid
// targets. True when anyone was affected; `target` then moves on if it is no longer valid.
bool use_attack_on_heroes(int attack, int& target, int caster, int all_heroes);
void apply_attack_outside_battle(int caster, int target, int attack_id, int all_heroes);
