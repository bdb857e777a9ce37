// The choreography of an action: how its effect sprites move and when its targets are hit.
#pragma once

#include "battle/battle_state.h"

// Pushes all the commands of the running action, which has at least one target. An unknown
// effect_pattern pushes none.
void queue_effect_pattern(const BattleState& battle, int hits);
