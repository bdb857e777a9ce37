// The moment at which the running action reaches one of its targets: the attack itself, its side
// effects, and what it costs the attacker.
#pragma once

#include "battle/battle_state.h"

void inflict(BattleState& battle, int target);
