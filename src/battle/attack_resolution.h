// What one attack does to one target.
#pragma once

#include "battle/battle_state.h"

// False for a miss or a failure. `target_count` is that of the whole action.
bool resolve_attack(BattleState& battle, int attacker, int target, const AttackDef& attack,
                    int target_count);
