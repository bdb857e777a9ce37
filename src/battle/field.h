// The battlefield: the backdrop, and the sprites moving and drawn on it.
#pragma once

#include "battle/battle_state.h"

constexpr int battle_backdrop_page = 2;

// Pixels a tick of a beaten enemy that runs off.
constexpr int run_off_speed = 10;

// Draws the sprites from their packed copies. It lasts from one battle to the next.
inline bool battle_debug_view = false;

void load_battle_backdrop(BattleState& battle, int backdrop);

// Each of these once a tick.
void animate_backdrop(BattleState& battle);
void animate_battle_sprites(BattleState& battle);
void draw_battle_sprites(BattleState& battle); // with the texts that rise from them
