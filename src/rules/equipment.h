// Putting equipment on and taking it off. The default weapon, hero_stats' own, never enters or
// leaves the inventory.
#pragma once

#include "gamedata/party_state.h"

void equip_item_on_hero(int item_plus_one, int slot, int equipment_slot, int default_weapon);
void unequip_slot(int slot, int equipment_slot, int default_weapon, bool reequip_default);

// item + 1, as the two procedures above take it.
inline int default_weapon_of(int slot) {
    return hero_stats[slot].current[in_current::default_weapon];
}

// The value, cut to the game's cap for that stat if it has one.
int capped_stat(int stat, int value);

// The hero's own element bits together with those of all it wears.
ElementBits combine_hero_element_bits(int slot);
