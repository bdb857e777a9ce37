// The fields of menus and items as scripts reach them: by integer offset, and unchecked. An offset
// that names no field is logged; it reads as 0 and is not written.
#pragma once

#include "gamedata/menu_records.h"

namespace menu_field {
constexpr int box_style = 12;
constexpr int text_colour = 13;
constexpr int max_rows = 14;
constexpr int flags = 15;
constexpr int x_offset = 16;
constexpr int y_offset = 17;
constexpr int anchor_x = 18;
constexpr int anchor_y = 19;
constexpr int alignment = 20;
constexpr int min_characters = 21;
constexpr int max_characters = 22;
constexpr int border = 23;
} // namespace menu_field

namespace menu_item_field {
constexpr int type = 22;
constexpr int sub_type = 23;
constexpr int condition1 = 24;
constexpr int condition2 = 25;
constexpr int set_tag = 26;
constexpr int toggle_tag = 27;
constexpr int flags = 28;
constexpr int extra = 29; // three of them
} // namespace menu_item_field

int read_menu_int(const Menu& menu, int offset);
void write_menu_int(Menu& menu, int offset, int value);

int read_menu_item_int(const MenuItem& item, int offset);
void write_menu_item_int(MenuItem& item, int offset, int value);
