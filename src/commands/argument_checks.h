// Checks of command arguments. A bad value is logged under the command's name and gives false.
#pragma once

#include <string_view>

bool check_item_id(int item, std::string_view command);
bool check_hero_slot(int slot, std::string_view command, int lowest = 0);
bool check_string_id(int string, std::string_view command);

// These take the slots that were found for a handle, -1 for none.
bool check_menu_handle(int menu_slot, std::string_view command);
bool check_menu_item_handle(int menu_slot, int item_slot, std::string_view command);
