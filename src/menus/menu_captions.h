// What a menu item shows: its own caption, or else one that says what it does.
#pragma once

#include "gamedata/menu_records.h"

#include <string>

std::string menu_item_text(const MenuItem& item, const Menu& menu);
std::string special_screen_caption(int sub_type);
