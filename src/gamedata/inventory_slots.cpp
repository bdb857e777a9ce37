/*
 * Keeps the display text of each inventory slot in step with its item and count. Code that changes
 * a slot must call the refresh afterwards, as the text is stored and not worked out when shown.
 */
#include "gamedata/inventory_slots.h"

#include "engine/debug_log.h"
#include "engine/font.h"
#include "engine/text.h"
#include "gamedata/items.h"
#include "gamedata/names.h"

namespace {

std::string stack_text(const InventorySlot& stack) {
    const std::string count = numbertext(stack.count);
    // Eight characters of name, the times sign and the last two characters of the count make up
    // the 11 of inventory_text_width.
    return fit_text_width(itemname(stack.item), " ", item_name_length) +
           character_text(glyph::times) + count.substr(count.size() - 2);
}

} // namespace

void refresh_inventory_text(int slot) {
    if (!indexcheck(slot, inventory_size, "inventory slot"))
        return;
    InventorySlot& stack = inventory[slot];
    stack.text = stack.used ? stack_text(stack) : std::string(inventory_text_width, ' ');
}

void refresh_all_inventory_text() {
    for (int slot = 0; slot < inventory_size; ++slot)
        refresh_inventory_text(slot);
}

// Needs no refresh, since a default slot already holds blank text.
void clearinventory() {
    inventory.fill({});
}
