// What is drawn over the battlefield: the heroes' status lines, the caption, menus and markers.
#pragma once

#include "battle/battle_state.h"

// The width from which a hero's HP bar starts gliding.
int starting_hp_bar(const CombatantStats& stats);

// These two also count down what they show.
void draw_battle_hud(BattleState& battle);
void draw_battle_alert(BattleState& battle);

// The time of the first running script timer that matters in battle.
void draw_battle_timer();

// A line of the inner state of every combatant.
void battle_debug_overlay(const BattleState& battle);
