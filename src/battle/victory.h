// What beaten enemies leave, and the screens that hand it out: money and experience, levels,
// learned spells, found items.
#pragma once

#include "battle/battle_state.h"

constexpr int max_battle_exp = 1'000'000;

void collect_rewards(BattleVictory& victory, const BattleEnemyDef& enemy);

// Once the battle is won and the last enemy has faded.
void begin_victory_when_due(BattleState& battle);

// A tick of the screens, if they have begun. One with nothing to tell passes on by itself.
void victory_display(BattleState& battle);
