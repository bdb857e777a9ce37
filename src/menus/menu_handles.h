// Handles, by which scripts name open menus and their items, and finding both in the stack. A
// search that fails gives not_found. A stack slot that holds no menu holds no items either.
#pragma once

#include "gamedata/menu_records.h"

#include <string_view>

constexpr int no_handle = 0;
constexpr int not_found = -1;

// Gives an item that exists its next handle; any other gives no_handle.
int new_item_handle(MenuItem& item);
// For the menu and all its items; gives the menu's.
int new_menu_handles(Menu& menu);

// These give a stack slot. Of several menus with one id, the topmost is found.
int find_menu_by_id(int id);
int find_menu_by_handle(int handle);

// These give an item slot.
int find_item_in_menu(int item_handle, int stack_slot);
int locate_menu_item(int item_handle, int& stack_slot); // in any menu
int find_item_by_caption(int stack_slot, std::string_view text, int start_slot, bool visible_only);
int first_free_item_slot(const Menu& menu);

// no_handle when there is no such item.
int item_handle_at_slot(int stack_slot, int item_slot, bool visible_only);
