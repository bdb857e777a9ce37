/*
 * Hands out handles from two rising counters and finds menus and items again by handle, id,
 * caption or slot. Searches for items in the stack go through one bounds-checked lookup, so a bad
 * stack or item slot simply finds nothing.
 */
#include "menus/menu_handles.h"

#include "engine/numbers.h"
#include "menus/menu_captions.h"
#include "menus/menu_stack.h"

namespace {

// Never reset, so that a handle from an earlier game or a saved one names nothing.
int last_menu_handle = 0;
// Counted apart from menus, so a menu and an item may have the same number. The first handle is 1,
// which keeps 0 free for no_handle.
int last_item_handle = 0;

// The pointer leads into open_menus, so don't keep it while menus are opened or removed.
const MenuItem* item_at(int stack_slot, int item_slot, bool visible_only) {
    if (!in_range(stack_slot, 0, top_menu()) || !is_index(item_slot, menu_item_count))
        return nullptr;
    const MenuItem& item = open_menus[stack_slot].items[item_slot];
    return (visible_only ? item_visible(item) : item.exists) ? &item : nullptr;
}

} // namespace

int new_item_handle(MenuItem& item) {
    if (!item.exists)
        return no_handle;
    // Replaces any handle the item had, which then no longer finds it.
    item.handle = ++last_item_handle;
    return item.handle;
}

int new_menu_handles(Menu& menu) {
    menu.handle = ++last_menu_handle;
    // Items that don't exist are passed over and use up no number.
    for (MenuItem& item : menu.items)
        new_item_handle(item);
    return menu.handle;
}

int find_menu_by_id(int id) {
    for (int slot = top_menu(); slot >= 0; --slot)
        if (open_menus[slot].id == id)
            return slot;
    return not_found;
}

int find_menu_by_handle(int handle) {
    for (int slot = 0; slot <= top_menu(); ++slot)
        if (open_menus[slot].handle == handle)
            return slot;
    return not_found;
}

int find_item_in_menu(int item_handle, int stack_slot) {
    for (int slot = 0; slot < menu_item_count; ++slot) {
        const MenuItem* item = item_at(stack_slot, slot, false);
        if (item && item->handle == item_handle)
            return slot;
    }
    return not_found;
}

int locate_menu_item(int item_handle, int& stack_slot) {
    // The caller's variable is the loop counter itself, so on success it already holds the menu's
    // slot. After a failure it would be one past the top, hence the reset below.
    for (stack_slot = 0; stack_slot <= top_menu(); ++stack_slot)
        if (const int slot = find_item_in_menu(item_handle, stack_slot); slot != not_found)
            return slot;
    stack_slot = not_found;
    return not_found;
}

int find_item_by_caption(int stack_slot, std::string_view text, int start_slot, bool visible_only) {
    for (int slot = maxvalue(start_slot, 0); slot < menu_item_count; ++slot) {
        const MenuItem* item = item_at(stack_slot, slot, visible_only);
        // Compares with the text as shown, after codes, defaults and cutting: in a menu limited to
        // 5 characters, "Equip" matches and "Equipment" does not. To search on, start at the found
        // slot plus 1.
        if (item && menu_item_text(*item, open_menus[stack_slot]) == text)
            return slot;
    }
    return not_found;
}

int first_free_item_slot(const Menu& menu) {
    // A hidden item still takes up its slot, so existence counts here and not visibility.
    for (int slot = 0; slot < menu_item_count; ++slot)
        if (!menu.items[slot].exists)
            return slot;
    return not_found;
}

int item_handle_at_slot(int stack_slot, int item_slot, bool visible_only) {
    const MenuItem* item = item_at(stack_slot, item_slot, visible_only);
    return item ? item->handle : no_handle;
}
