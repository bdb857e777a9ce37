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

// The party has won, or has struck a blow since the last outcome check that wins at the check to
// come. That check is worked out ahead, boss rule and calls on death included, and nothing of the
// battle changes. When the last hero falls with the last enemy, the battle is lost.
bool battle_won(const BattleState& battle);
