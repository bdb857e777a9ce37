// What a ready enemy decides to do.
#pragma once

#include "battle/battle_state.h"

// For enemy_chooser. One that finds nothing to do stays ready and is asked again later.
void choose_enemy_action(BattleState& battle);
