// Items that come from enemies: by a hero's stealing attack, or dropped at their death.
#pragma once

#include "battle/battle_state.h"

#include <optional>

// The rare item has a roll of its own when the common one fails.
std::optional<int> roll_for_item(int item, int chance, int rare_item, int rare_chance);

// After a hit. True when an item was taken, even if the inventory had no room for it. The battle
// caption tells how the attempt went.
bool steal_command(BattleState& battle, int attacker, int target, const AttackDef& attack);
