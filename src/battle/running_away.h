// Running from a battle. The player holds the cancel and menu controls; after a few repeats the
// heroes turn their backs, and each tick is a chance to get away.
#pragma once

#include "battle/battle_state.h"

// How long the party takes to leave the screen.
constexpr int escape_ticks = 10;

void try_run_away(BattleState& battle);

// For an attack that makes the party run, once its hit has had all its effects; whether an
// unescapable enemy forbids it was asked as the hit landed. A battle that is won stays won.
void force_escape(BattleState& battle, bool forbidden);

// A tick of the party's flight, if it has begun; true when that ends the battle.
bool run_off_screen(BattleState& battle);
