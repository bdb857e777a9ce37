// Dying, and with it the outcome of the battle. A combatant starts dying when its HP reach 0; its
// death is settled at the next outcome check, which never comes in the middle of an action.
#pragma once

#include "battle/battle_state.h"

// Does nothing unless the combatant's HP are 0.
void start_dying(BattleState& battle, int slot);

// With no boss alive, the enemies that depend on one fall.
void boss_death_rule(BattleState& battle);

// When both sides fall together, the battle is lost.
void check_battle_outcome(BattleState& battle);
// The same for a formation without a boss as it enters, which may be beaten already.
void check_opening_deaths(BattleState& battle);

// By HP alone; empty slots count as down.
bool all_heroes_down(const BattleState& battle);
bool all_enemies_down(const BattleState& battle);

// The party has won, or will at the next outcome check: every enemy has fallen, or will fall with
// the last boss, or is out of the heroes' reach, and no death calls in another enemy.
bool battle_won(const BattleState& battle);
