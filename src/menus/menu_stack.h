// The open menus. All are drawn, from the bottom up; only the top one takes input.
#pragma once

#include "engine/key_editing.h"
#include "gamedata/menu_records.h"

#include <vector>

// Parallel, with slot 0 at the bottom.
inline std::vector<Menu> open_menus;
inline std::vector<MenuState> menu_states;

// -1 when no menu is open.
inline int top_menu() {
    return static_cast<int>(open_menus.size()) - 1;
}

// Gives the menu's handle. Handles are never reused; 0 is none.
int open_menu(int id, bool allow_duplicate = false);
void remove_menu(int slot);
void remove_all_menus();
void bring_menu_forward(int slot);

// Once a frame, in this order, before top_menu_input.
void refresh_menu_items();
void refit_changed_menus();

// Gives the text box that the chosen item asks for, else 0.
int top_menu_input();

void render_open_menus(int page);

bool top_menu_allows_gameplay();
bool top_menu_allows_walking();
bool may_open_main_menu();
