// Small operations on a battle that none of its own steps needs.
#pragma once

#include "battle/battle_state.h"

#include <string_view>

// Any slot of that side, filled or not.
int random_slot_own_side(int slot);
int random_slot_other_side(int slot);

int slot_distance(const BattleState& battle, int a, int b);
bool slot_alive_and_visible(const BattleState& battle, int slot);

// The rounded product, kept within 16 bits.
int scale_clamp16(int value, double factor);

// Across the bottom of both screen pages.
void draw_status_line(std::string_view text);
