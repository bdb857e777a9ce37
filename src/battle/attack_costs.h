// What an attack costs its user: whether that can be paid, and paying it.
#pragma once

#include "battle/battle_state.h"

// HP and money costs never stand in the way. The last two are for a spell from a hero's list.
bool attack_is_usable(const BattleState& battle, const AttackDef& attack, int user,
                      SpellListType list_type = SpellListType::mp, int spell_level = 0);

// Whatever the running action still owes; after its first target that is nothing.
void pay_for_action(BattleState& battle);
