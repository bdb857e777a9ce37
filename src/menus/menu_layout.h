// Where a menu's box and rows lie, and which of its rows are in view.
#pragma once

#include "engine/key_editing.h"
#include "gamedata/menu_records.h"

#include <string_view>

// The values of anchors and of the alignment. Down the screen, left is top and right is bottom.
namespace menu_side {
constexpr int left = -1;
constexpr int centre = 0;
constexpr int right = 1;
} // namespace menu_side

constexpr int menu_row_height = 10;

int count_visible_items(const Menu& menu);

// The rows that the menu can show at once, less one.
int menu_page_size(const Menu& menu);

// Brings the state into line with the menu's items and its row limit.
void fit_menu_state(MenuState& state, const Menu& menu);

// Works out menu.box.
void layout_menu(Menu& menu);

struct MenuPoint {
    int x = 0, y = 0;
};
// Where the text of a row starts; row 0 is the top one in view.
MenuPoint menu_item_position(const Menu& menu, std::string_view caption, int row);
