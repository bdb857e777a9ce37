// Commands for open menus and their items, which scripts name by handle.
#include "commands/argument_checks.h"
#include "commands/families.h"
#include "engine/debug_log.h"
#include "engine/text.h"
#include "gamedata/general.h"
#include "menus/menu_captions.h"
#include "menus/menu_fields.h"
#include "menus/menu_handles.h"
#include "menus/menu_stack.h"

#include <optional>

namespace {

// Indexes and not handles, so a place holds good only until the stack or the menu's items are
// rearranged. The commands here work it out afresh from the handle and use it at once.
struct ItemPlace {
    int menu = 0; // its slot in the stack
    int slot = 0;
};

// These two log a handle that names nothing under the command's name.
std::optional<int> checked_menu(int handle, std::string_view command) {
    // The search may come back with not_found. Wrapping the checked result in an optional keeps
    // that value from being used as an index by the callers.
    const int menu = find_menu_by_handle(handle);
    return check_menu_handle(menu, command) ? std::optional(menu) : std::nullopt;
}

std::optional<ItemPlace> checked_item(int handle, std::string_view command) {
    ItemPlace place;
    // One search gives both halves of the place: the slot is returned and the menu is written
    // through the second argument.
    place.slot = locate_menu_item(handle, place.menu);
    if (!check_menu_item_handle(place.menu, place.slot, command))
        return std::nullopt;
    return place;
}

bool check_menu_id(int id, std::string_view command) {
    return rangecheck(id, 0, gen[gen_word::last_menu], command, "menu ID");
}

// Does no checking of its own, so the place must come from checked_item or from an item just
// added. The reference is to the live item, and writing through it changes the menu.
MenuItem& item_at(const ItemPlace& place) {
    return open_menus[place.menu].items[place.slot];
}

// Positions off either end of the stack give no_handle. Callers can therefore pass a neighbour's
// position unchecked: the menu before the lowest is asked for as -1, and the one after the topmost
// as top_menu() + 1.
int handle_of_menu(int menu) {
    return in_range(menu, 0, top_menu()) ? open_menus[menu].handle : no_handle;
}

// Menus

int open_menu_by_id(int id, bool allow_duplicate) {
    return check_menu_id(id, "open menu") ? open_menu(id, allow_duplicate) : no_handle;
}

// The game goes on under it, or its script could never fill it.
int open_empty_menu() {
    const int handle = open_menu(blank_menu_id);
    // This relies on the menu just opened being the last in open_menus.
    open_menus.back().flags.allows_gameplay = true;
    return handle;
}

void close_menu(int handle) {
    if (const auto menu = checked_menu(handle, "close menu"))
        remove_menu(*menu);
}

void raise_menu(int handle) {
    if (const auto menu = checked_menu(handle, "bring menu forward"))
        bring_menu_forward(*menu);
}

// A handle that names nothing reads as 0, which a script can't tell from a field that holds 0.
int read_menu_field(int handle, int field) {
    const auto menu = checked_menu(handle, "read menu int");
    return menu ? read_menu_int(open_menus[*menu], field) : 0;
}

void write_menu_field(int handle, int field, int value) {
    if (const auto menu = checked_menu(handle, "write menu int"))
        write_menu_int(open_menus[*menu], field, value);
}

// Previous means one place lower in the stack and next one place higher. Bringing a menu forward
// can therefore change the answer, though the handles stay the same.
int previous_menu(int handle) {
    const auto menu = checked_menu(handle, "previous menu");
    return menu ? handle_of_menu(*menu - 1) : no_handle;
}

int next_menu(int handle) {
    const auto menu = checked_menu(handle, "next menu");
    return menu ? handle_of_menu(*menu + 1) : no_handle;
}

// The 0 for a bad handle is also a valid menu ID, so a script that needs to tell them apart has to
// ask menu_exists first.
int get_menu_id(int handle) {
    const auto menu = checked_menu(handle, "get menu ID");
    return menu ? open_menus[*menu].id : 0;
}

// An ID that is valid but not open is no error. The position found goes through the range check in
// handle_of_menu, so one outside the stack comes out as no_handle.
int find_menu_id(int id) {
    return check_menu_id(id, "find menu ID") ? handle_of_menu(find_menu_by_id(id)) : no_handle;
}

// Changing items

int add_menu_item(int handle) {
    const auto menu = checked_menu(handle, "add menu item");
    if (!menu)
        return no_handle;
    // The item starts as a caption with no text, for the script to fill in through the handle it
    // gets back.
    const int slot = add_item_to_menu(open_menus[*menu], "", MenuItemType::caption, 0);
    if (slot == not_found) {
        // The number logged is the menu's place in the stack, not its ID or its handle.
        debuglogwrite(concat("add menu item: failed. menu ", *menu, " is full"));
        return no_handle;
    }
    // menu_states runs parallel to open_menus, so one index serves both. The flag asks for the
    // menu to be laid out again now that its contents have changed.
    menu_states[*menu].refit = true;
    return new_item_handle(item_at({*menu, slot}));
}

void delete_menu_item(int handle) {
    const auto place = checked_item(handle, "delete menu item");
    if (!place)
        return;
    // The order matters: the item is emptied first, and the sort then puts the menu's items in
    // order without it. Slot numbers that a script read earlier may name other items afterwards,
    // so it should keep handles instead.
    clearmenuitem(item_at(*place));
    sortmenuitems(open_menus[place->menu].items);
    menu_states[place->menu].refit = true;
}

void swap_menu_items(int first_handle, int second_handle) {
    constexpr std::string_view name = "swap menu items";
    const auto first = checked_item(first_handle, name);
    // The second handle is looked up only when the first is good, so one call logs at most one bad
    // handle, and testing second alone covers both.
    const auto second = first ? checked_item(second_handle, name) : std::nullopt;
    if (!second)
        return;
    // The two items may belong to different menus, which is why both menus are marked for a refit.
    // When they share one, the same flag is simply set twice.
    std::swap(item_at(*first), item_at(*second));
    menu_states[first->menu].refit = menu_states[second->menu].refit = true;
}

int read_item_field(int handle, int field) {
    const auto place = checked_item(handle, "read menu item int");
    return place ? read_menu_item_int(item_at(*place), field) : 0;
}

void write_item_field(int handle, int field, int value) {
    if (const auto place = checked_item(handle, "write menu item int"))
        write_menu_item_int(item_at(*place), field, value);
}

void get_menu_item_caption(int handle, int string) {
    constexpr std::string_view name = "get menu item caption";
    // The handle is checked before the string ID, and a bad handle ends the test there. The text
    // comes from menu_item_text, which is given the menu as well as the item, whereas
    // set_menu_item_caption writes the caption field directly.
    if (const auto place = checked_item(handle, name); place && check_string_id(string, name))
        script_strings[string].text = menu_item_text(item_at(*place), open_menus[place->menu]);
}

void set_menu_item_caption(int handle, int string) {
    constexpr std::string_view name = "set menu item caption";
    if (const auto place = checked_item(handle, name); place && check_string_id(string, name))
        item_at(*place).caption = script_strings[string].text;
}

// Finding items

int find_menu_item_caption(int handle, int string, bool visible_only, int start_handle) {
    constexpr std::string_view name = "find menu item caption";
    const auto menu = checked_menu(handle, name);
    if (!menu || !check_string_id(string, name))
        return no_handle;
    int first_slot = 0;
    // The search begins just after the start item, so a script can pass the handle from one find
    // to get the next match. A start item in slot 2 makes the search begin at slot 3, and
    // no_handle makes it begin at slot 0.
    if (start_handle != no_handle) {
        const auto start = checked_item(start_handle, name);
        if (!start)
            return no_handle;
        first_slot = start->slot + 1;
    }
    // A reference is enough here, as nothing writes to the script's string before the search is
    // done.
    const std::string& caption = script_strings[string].text;
    const int slot = find_item_by_caption(*menu, caption, first_slot, visible_only);
    return item_handle_at_slot(*menu, slot, visible_only);
}

int menu_item_by_slot(int handle, int slot, bool visible_only) {
    const auto menu = checked_menu(handle, "menu item by slot");
    return menu ? item_handle_at_slot(*menu, slot, visible_only) : no_handle;
}

// The 0 for a bad handle is also the number of the first slot.
int menu_item_slot(int handle) {
    const auto place = checked_item(handle, "menu item slot");
    return place ? place->slot : 0;
}

// Steps by slot within the item's own menu. From slot 0 this asks item_handle_at_slot for slot -1,
// and dealing with a slot off either end is left to that function.
int previous_menu_item(int handle, bool visible_only) {
    const auto place = checked_item(handle, "previous menu item");
    return place ? item_handle_at_slot(place->menu, place->slot - 1, visible_only) : no_handle;
}

int next_menu_item(int handle, bool visible_only) {
    const auto place = checked_item(handle, "next menu item");
    return place ? item_handle_at_slot(place->menu, place->slot + 1, visible_only) : no_handle;
}

int selected_menu_item(int handle) {
    const auto menu = checked_menu(handle, "selected menu item");
    // The cursor is a slot number and needs turning into a handle. Only a visible item is asked
    // for here, whereas the other searches leave that choice to the script.
    return menu ? item_handle_at_slot(*menu, menu_states[*menu].cursor, true) : no_handle;
}

// Moves the cursor of the menu that holds the item, which need not be the topmost one. The refit
// follows because the cursor has moved without the player's keys.
void select_menu_item(int handle) {
    if (const auto place = checked_item(handle, "select menu item")) {
        menu_states[place->menu].cursor = place->slot;
        menu_states[place->menu].refit = true;
    }
}

// The way back from an item's handle to its menu's handle, by way of the menu's place in the
// stack.
int parent_menu(int handle) {
    const auto place = checked_item(handle, "parent menu");
    return place ? handle_of_menu(place->menu) : no_handle;
}

} // namespace

const CommandFamily menu_commands{
    {Command::open_main_menu, [] { open_menu(main_menu_id); }},
    {Command::open_menu, open_menu_by_id},
    {Command::open_empty_menu, open_empty_menu},
    {Command::close_menu, close_menu},
    {Command::bring_menu_forward, raise_menu},
    {Command::menu_exists, [](int handle) { return find_menu_by_handle(handle) != not_found; }},
    {Command::read_menu_int, read_menu_field},
    {Command::write_menu_int, write_menu_field},
    {Command::topmost_menu, [] { return handle_of_menu(top_menu()); }},
    {Command::lowest_menu, [] { return handle_of_menu(0); }},
    {Command::previous_menu, previous_menu},
    {Command::next_menu, next_menu},
    {Command::get_menu_id, get_menu_id},
    {Command::find_menu_id, find_menu_id},

    {Command::add_menu_item, add_menu_item},
    {Command::delete_menu_item, delete_menu_item},
    {Command::swap_menu_items, swap_menu_items},
    {Command::read_menu_item_int, read_item_field},
    {Command::write_menu_item_int, write_item_field},
    {Command::get_menu_item_caption, get_menu_item_caption},
    {Command::set_menu_item_caption, set_menu_item_caption},

    {Command::find_menu_item_caption, find_menu_item_caption},
    {Command::menu_item_by_slot, menu_item_by_slot},
    {Command::menu_item_slot, menu_item_slot},
    {Command::previous_menu_item, previous_menu_item},
    {Command::next_menu_item, next_menu_item},
    {Command::selected_menu_item, selected_menu_item},
    {Command::select_menu_item, select_menu_item},
    {Command::parent_menu, parent_menu},
};
