// Putting equipment on and taking it off. The default weapon, hero_stats' own, never enters or
// leaves the inventory.
#pragma once

#include "gamedata/party_state.h"

void equip_item_on_hero(int item_plus_one, int slot, int equipment_slot, int default_weapon);

// Returns the item + 1 that a full inventory had no room for, and which is therefore lost, or 0.
int unequip_slot(int slot, int equipment_slot, int default_weapon, bool reequip_default);

// Puts on an item from the inventory in place of what the equipment slot holds. With no room for
// the item coming off, the new one is taken out first, which makes the room when that was the last
// of a stack or when the two are the same item. False, with nothing changed, when nothing makes
// room.
bool exchange_equipment(int slot, int equipment_slot, int item_plus_one);

// item + 1, as the procedures above take it.
inline int default_weapon_of(int slot) {
    return hero_stats[slot].current[in_current::default_weapon];
}

// The default weapon in the weapon slot, which stays out of the inventory.
inline bool is_default_weapon(int equipment_slot, int item_plus_one, int default_weapon) {
    return equipment_slot == weapon_slot && item_plus_one == default_weapon;
}

// The value, cut to the game's cap for that stat if it has one.
int capped_stat(int stat, int value);

// The hero's own element bits together with those of all it wears.
ElementBits combine_hero_element_bits(int slot);
