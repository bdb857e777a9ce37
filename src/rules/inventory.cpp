/*
 * Adds, counts and removes items across the global inventory array. Callers name an item by its id
 * + 1 while a slot stores the plain id, and holds bridges the two. Adding and removing walk the
 * slots from the lowest up, and the helpers hand back what is left to do for the next slot.
 */
#include "rules/inventory.h"

#include "engine/numbers.h"
#include "gamedata/party_state.h"

#include <algorithm>

namespace {

bool holds(const InventorySlot& slot, int item_plus_one) {
    return slot.used && slot.item + 1 == item_plus_one;
}

// Moves as many as fit into the slot and returns how many are left.
int stack_onto(int slot, int count) {
    // With room for 3 and a count of 5, 3 move and 2 are returned.
    const int moved = minvalue(count, max_stack - inventory[slot].count);
    inventory[slot].count += moved;
    refresh_inventory_text(slot);
    return count - moved;
}

// Takes as many as the slot has and returns how many are still to be taken.
int take_from(int slot, int count) {
    InventorySlot& stack = inventory[slot];
    const int taken = minvalue(count, stack.count);
    stack.count -= taken;
    // Taking the last piece frees the slot for another item. The old id stays in it, which is
    // harmless because holds looks at used first.
    stack.used = stack.count > 0;
    refresh_inventory_text(slot);
    return count - taken;
}

} // namespace

int add_inventory_items(int item_plus_one, int count) {
    if (item_plus_one < 1)
        return 0;
    for (int slot = 0; slot < inventory_size && count > 0; ++slot)
        if (holds(inventory[slot], item_plus_one) && inventory[slot].count < max_stack)
            count = stack_onto(slot, count);

    for (int slot = 0; slot < inventory_size && count > 0; ++slot) {
        if (inventory[slot].used)
            continue;
        inventory[slot] = {.used = true, .item = item_plus_one - 1};
        count = stack_onto(slot, count);
    }
    return count;
}

void remove_items(int item_plus_one, int count) {
    for (int slot = 0; slot < inventory_size && count > 0; ++slot)
        if (holds(inventory[slot], item_plus_one))
            count = take_from(slot, count);
}

int count_item(int item_plus_one) {
    int total = 0;
    for (const InventorySlot& slot : inventory)
        if (holds(slot, item_plus_one))
            total += slot.count;
    return total;
}

bool inventory_has_room_for(int item_plus_one) {
    return std::any_of(inventory.begin(), inventory.end(), [&](const InventorySlot& slot) {
        return !slot.used || (holds(slot, item_plus_one) && slot.count < max_stack);
    });
}

bool consume_item_in_slot(int slot) {
    if (inventory[slot].used)
        take_from(slot, 1);
    // A slot that was already empty also gives true.
    return !inventory[slot].used;
}

void empty_inventory_slot(int slot) {
    inventory[slot] = {};
}

void add_gold(long long amount) {
    // The sum is made in long long, so a large amount is clamped before it is narrowed to int.
    gold = static_cast<int>(std::clamp<long long>(gold + amount, 0, max_gold));
}
