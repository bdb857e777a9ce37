// A ready hero's three menus: commands, spells and items. Choosing queues an attack and hands over
// to the choice of targets; the turn ends only when those are confirmed.
#pragma once

#include "battle/battle_state.h"

void build_command_menu(BattleHero& hero, int slot);

// Marks the inventory slots whose item has a use in battle; it takes no mark away.
void refresh_usable_items(BattleState& battle);

void open_hero_menu(BattleState& battle, int hero);
// A tick of the open menu.
void run_hero_menus(BattleState& battle);

// For a combatant who is stunned or dies: it is no longer ready, and whatever it was choosing is
// closed.
void interrupt_turn(BattleState& battle, int slot);
