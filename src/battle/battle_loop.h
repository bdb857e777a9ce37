// The three stages of run_battle.
#pragma once

#include "battle/battle_state.h"

// Takes a fresh record.
void enter_battle(BattleState& battle, int formation);
// One frame; false when the battle is over.
bool battle_tick(BattleState& battle);
// Gives run_battle's result.
bool leave_battle(BattleState& battle);
