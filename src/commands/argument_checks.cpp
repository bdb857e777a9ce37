/*
 * Holds the limits for command arguments in one place. Each check hands its value, both inclusive
 * bounds and the command's name to rangecheck, and returns the answer.
 */
#include "commands/argument_checks.h"

#include "engine/debug_log.h"
#include "gamedata/general.h"
#include "gamedata/party_state.h"
#include "gamedata/script_state.h"
#include "menus/menu_stack.h"

bool check_item_id(int item, std::string_view command) {
    return rangecheck(item, 0, gen[gen_word::last_item], command, "item ID");
}

bool check_hero_slot(int slot, std::string_view command, int lowest) {
    return rangecheck(slot, lowest, last_party_slot, command, "hero party slot");
}

bool check_string_id(int string, std::string_view command) {
    return rangecheck(string, 0, script_string_count - 1, command, "string ID");
}

// A handle that was not found arrives as -1 and fails the lower bound.
bool check_menu_handle(int menu_slot, std::string_view command) {
    return rangecheck(menu_slot, 0, top_menu(), command, "menu handle");
}

bool check_menu_item_handle(int menu_slot, int item_slot, std::string_view command) {
    // A bad menu slot ends the test here, so one call does not log both slots.
    return rangecheck(menu_slot, 0, top_menu(), command, "menu item handle") &&
           rangecheck(item_slot, 0, menu_item_count - 1, command, "menu item handle");
}
