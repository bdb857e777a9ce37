// The player's choice of targets for the attack that the hero has just chosen.
#pragma once

#include "battle/battle_state.h"

// A tick of that choice.
void battle_choose_targets(BattleState& battle);

// Takes a slot out of the choice, and the cursor off it.
void withdraw_target(TargetChoice& choice, int slot);
