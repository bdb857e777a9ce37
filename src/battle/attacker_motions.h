// The commands for the attacker's own part in the running action, by its attacker_animation. All
// positions are taken before any command has run.
#pragma once

#include "battle/battle_state.h"

void queue_attacker_approach(const BattleState& battle);

// Once for each hit: the first for a hero, the second for an enemy.
void queue_hero_weapon(const BattleState& battle);
void queue_attacker_strike(const BattleState& battle);

// The way back.
void queue_attack_sprite_motion(const BattleState& battle);
