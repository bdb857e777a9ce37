// Turning the action that has just started into its list of commands.
#pragma once

#include "battle/battle_state.h"

// An action whose item has run out, or whose targets have all gone, is dropped.
void build_action_script(BattleState& battle);
