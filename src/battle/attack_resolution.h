// What one attack does to one target, and whether a combatant may use an attack at all.
#pragma once

#include "battle/battle_state.h"

#include <vector>

// False for a miss or a failure. `target_count` is that of the whole action.
bool resolve_attack(BattleState& battle, int attacker, int target, const AttackDef& attack,
                    int target_count);

// The last two are for a spell from one of a hero's lists.
bool attack_is_usable(const BattleState& battle, const AttackDef& attack, int user,
                      SpellListType list_type = SpellListType::mp, int spell_level = 0);

struct ItemCost {
    int item_plus_one;
    int count; // negative: gained
};
std::vector<ItemCost> item_costs_of(const AttackDef& attack);
