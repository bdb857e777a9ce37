// Filling a fresh BattleState from the party and a formation, and starting the formation's music.
#pragma once

#include "battle/battle_state.h"

void setup_battle(BattleState& battle, int formation);
