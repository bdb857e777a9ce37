/*
 * Keeps the stack of open menus: opens, removes and reorders them, and brings their items and
 * cursors up to date. Every change to open_menus is repeated on menu_states, since a slot number
 * indexes both. refresh_menu_items recomputes the disabled flags, and where one changed it sorts
 * the items and leaves a refit request, which refit_changed_menus then serves and clears. A slot
 * to be removed or raised is checked first, and a bad one is logged and ignored.
 */
#include "menus/menu_stack.h"

#include "engine/debug_log.h"
#include "engine/numbers.h"
#include "engine/text.h"
#include "gamedata/maps.h"
#include "menus/menu_drawing.h"
#include "menus/menu_handles.h"
#include "menus/menu_layout.h"
#include "rules/tags.h"

#include <algorithm>

namespace {

// With no menu open top_menu() is -1, so the range is empty and every slot is refused.
bool check_stack_slot(int slot, std::string_view routine) {
    if (in_range(slot, 0, top_menu()))
        return true;
    debuglogwrite(concat(routine, ": invalid slot ", slot));
    return false;
}

bool item_barred(const MenuItem& item) {
    return !both_conditions_hold(item.condition1, item.condition2) ||
           (item.type == MenuItemType::caption && item.sub_type == disabled_caption) ||
           (item_opens(item, special_screen::map) && gmap[gmap_word::minimap_allowed] == 0) ||
           (item_opens(item, special_screen::save) && gmap[gmap_word::saving_allowed] == 0);
}

// True when any flag changed.
bool refresh_disabled_flags(Menu& menu) {
    bool changed = false;
    // There is no early exit: each item's flag has to be written even after one has changed.
    for (MenuItem& item : menu.items) {
        const bool disabled = item_barred(item);
        changed |= disabled != item.disabled;
        item.disabled = disabled;
    }
    return changed;
}

// The cursor follows its item by sort key; when that has been hidden it keeps its row.
void sort_under_cursor(Menu& menu, MenuState& state) {
    const bool on_item = is_index(state.cursor, menu_item_count);
    const int sort_key = on_item ? menu.items[state.cursor].sort_key : 0;
    sortmenuitems(menu.items);
    // The search ends at the first item that is not visible, so it relies on the sort putting the
    // visible ones first.
    for (int slot = 0; on_item && slot < menu_item_count && item_visible(menu.items[slot]); ++slot)
        if (menu.items[slot].sort_key == sort_key) {
            state.cursor = slot;
            return;
        }
}

} // namespace

int open_menu(int id, bool allow_duplicate) {
    // A negative id, or a caller that allows duplicates, gets a new menu even if one with that id
    // is open.
    if (const int slot = find_menu_by_id(id); id >= 0 && !allow_duplicate && slot != not_found) {
        bring_menu_forward(slot);
        return open_menus.back().handle;
    }

    Menu& menu = open_menus.emplace_back();
    MenuState& state = menu_states.emplace_back();
    if (id != blank_menu_id)
        loadmenu(menu, id);
    fit_menu_state(state, menu);
    state.active = true;
    refresh_menu_items();
    return new_menu_handles(menu);
}

void remove_menu(int slot) {
    if (!check_stack_slot(slot, "remove_menu"))
        return;
    open_menus.erase(open_menus.begin() + slot);
    menu_states.erase(menu_states.begin() + slot);
    if (!menu_states.empty())
        menu_states.back().active = true;
}

void remove_all_menus() {
    open_menus.clear();
    menu_states.clear();
}

void bring_menu_forward(int slot) {
    if (!check_stack_slot(slot, "bring_menu_forward"))
        return;
    // Moves one slot to the top and keeps the order of the rest: raising slot 1 of A B C D gives A
    // C D B.
    std::rotate(open_menus.begin() + slot, open_menus.begin() + slot + 1, open_menus.end());
    std::rotate(menu_states.begin() + slot, menu_states.begin() + slot + 1, menu_states.end());
}

void refresh_menu_items() {
    for (int slot = 0; slot <= top_menu(); ++slot)
        if (refresh_disabled_flags(open_menus[slot])) {
            sort_under_cursor(open_menus[slot], menu_states[slot]);
            menu_states[slot].refit = true;
        }
}

void refit_changed_menus() {
    for (int slot = 0; slot <= top_menu(); ++slot) {
        MenuState& state = menu_states[slot];
        // A script that writes the row limit leaves no request.
        if (state.refit || state.page_size != menu_page_size(open_menus[slot]))
            fit_menu_state(state, open_menus[slot]);
        state.refit = false;
    }
}

void render_open_menus(int page) {
    for (int slot = 0; slot <= top_menu(); ++slot)
        render_menu(open_menus[slot], menu_states[slot], page);
}

bool top_menu_allows_gameplay() {
    return open_menus.empty() || open_menus.back().flags.allows_gameplay;
}

bool top_menu_allows_walking() {
    return open_menus.empty() || !open_menus.back().flags.suspends_player;
}

bool may_open_main_menu() {
    // Asks the whole stack, not just the top menu, so a blocking menu further down still counts.
    return std::none_of(open_menus.begin(), open_menus.end(), [](const Menu& menu) {
        return menu.id == main_menu_id || menu.flags.blocks_main_menu;
    });
}
