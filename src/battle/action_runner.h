// Playing an action's commands, and what follows when they end.
#pragma once

#include "battle/battle_state.h"

// A tick's worth: up to the next command that waits.
void run_action_script(BattleState& battle);
