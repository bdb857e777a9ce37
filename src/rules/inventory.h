// Putting items into the inventory and taking them out. An item is named by its id + 1 here, as in
// most game data; other values name nothing.
#pragma once

#include "gamedata/inventory_slots.h"

// Tops up stacks first, then fills empty slots. What does not fit is dropped; returns how many.
int add_inventory_items(int item_plus_one, int count);
void remove_items(int item_plus_one, int count);
int count_item(int item_plus_one);

// Whether one more of the item would fit.
bool inventory_has_room_for(int item_plus_one);

// Takes one piece; true when that emptied the slot.
bool consume_item_in_slot(int slot);
void empty_inventory_slot(int slot);

// Adds to the party's money, keeping it within 0..max_gold.
void add_gold(long long amount);
