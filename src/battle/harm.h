// The texts that rise from combatants, and harm that comes without an attack.
#pragma once

#include "battle/battle_state.h"

#include <string>

// Starts the text from the centre of the combatant's sprite.
void show_harm_text(BattleState& battle, int slot, std::string text);

// An amount as it is shown: without a sign, or with "+" when the combatant gains it.
std::string harm_number(int amount, bool gained);

// Takes HP; a negative amount heals.
void apply_harm(BattleState& battle, int amount, int slot);
