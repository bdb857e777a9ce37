// The input of the top menu, and all that choosing an item does.
#include "engine/controls.h"
#include "engine/keys.h"
#include "engine/music.h"
#include "gamedata/general.h"
#include "gamedata/global_texts.h"
#include "gamedata/play_state.h"
#include "gamedata/saved_games.h"
#include "gamedata/script_state.h"
#include "gamedata/walkers.h"
#include "menus/menu_handles.h"
#include "menus/menu_stack.h"
#include "menus/screens.h"
#include "rules/party.h"
#include "rules/sounds.h"
#include "rules/tags.h"
#include "rules/walkabouts.h"
#include "script/instances.h"

#include <optional>

namespace {

// What is left to do when an item's own action is over.
struct Outcome {
    // An empty Outcome thus means an item that was chosen and needs nothing more.
    bool counts_as_chosen = true; // its tag effects apply, and it may close its menu
    bool party_changed = false;
    int text_box = 0;
    // Optional because 0 is a menu number like any other here, whereas a text box of 0 means none.
    std::optional<int> menu_to_open{};
};

// True when the cursor or the view moved.
bool menu_cursor_input(MenuState& state) {
    // A last before the first means there is nothing to move over.
    if (state.last < state.first)
        return false;
    // Several keys may act in one frame, so the result compares the end with the start: up and
    // down together make no sound.
    const MenuState before = state;
    if (control_pressed(control::up))
        state.cursor = wrapstep(state.cursor, state.first, state.last, -1);
    if (control_pressed(control::down))
        state.cursor = wrapstep(state.cursor, state.first, state.last, 1);
    // Paging stops at the ends, while single steps wrap around.
    if (key_pressed(key::page_up))
        state.cursor = maxvalue(state.cursor - state.page_size, state.first);
    if (key_pressed(key::page_down))
        state.cursor = minvalue(state.cursor + state.page_size, state.last);
    if (key_pressed(key::home))
        state.cursor = state.first;
    if (key_pressed(key::end))
        state.cursor = state.last;
    // Keeps the cursor in view. With page_size 9 and top 0, a cursor at 12 moves the top to 3;
    // with top 3, a cursor at 2 moves it to 2.
    state.top = clampvalue(state.top, state.cursor - state.page_size, state.cursor);
    return state.cursor != before.cursor || state.top != before.top;
}

void follow_party_changes() {
    update_automatic_tags();
    refresh_npc_visibility();
}

// Keeps the press from reaching whatever lay below the menu.
void swallow_press(int which) {
    controls[which] = 0;
    keypoll();
}

// Removes the menu that top_menu_input holds references to, so the caller has to return straight
// afterwards.
void cancel_top_menu() {
    swallow_press(control::cancel);
    remove_menu(top_menu());
    play_cancel_sound();
    game_over_flag = party_wiped_out();
    follow_party_changes();
}

Outcome run_item_screen() {
    const int text_box = item_screen();
    if (text_box <= 0)
        return {};
    // The menu closes here for the text box, so the outcome must not count as chosen: choose_item
    // would otherwise go on to close it again and apply the tags.
    remove_menu(top_menu());
    return {.counts_as_chosen = false, .text_box = text_box};
}

Outcome run_hero_screen(const GlobalText& question, void (*screen)(int slot)) {
    const int slot = pick_hero(globaltext(question), false);
    if (slot != no_slot)
        screen(slot);
    // Backing out of the choice of hero still counts as choosing the item; only the party's
    // follow-up is skipped.
    return {.party_changed = slot != no_slot};
}

Outcome run_team_screen(bool with_reserve) {
    team_screen(with_reserve ? TeamMode::team : TeamMode::order);
    return {.party_changed = true};
}

Outcome run_load_screen() {
    const int slot = save_slot_screen(SlotMode::load);
    // Done even when no slot was chosen, before the test for that.
    load_npc_sprites();
    if (slot < 0)
        return {};
    // Requested one up: slot 0 becomes 1.
    script_requests.load_slot = slot + 1;
    remove_all_menus();
    // No menu is left at this point, so choose_item must not look for one to close.
    return {.counts_as_chosen = false};
}

Outcome run_special_screen(int screen) {
    switch (screen) {
    case special_screen::items:
        return run_item_screen();
    case special_screen::spells:
        return run_hero_screen(text_id::whose_spells, spell_screen);
    case special_screen::status:
        return run_hero_screen(text_id::whose_status, status_screen);
    case special_screen::equip:
        return run_hero_screen(text_id::equip_whom, equip_screen);
    case special_screen::order:
        return run_team_screen(false);
    case special_screen::team:
        return run_team_screen(true);
    case special_screen::order_or_team:
        return run_team_screen(game_option(Option::order_opens_team));
    case special_screen::load:
        return run_load_screen();
    case special_screen::volume:
        // Use does nothing on the volume item; top_menu_input handles left and right.
        return {.counts_as_chosen = false};
    case special_screen::map:
    case special_screen::map_anywhere:
        minimap_screen(trail_x[leader], trail_y[leader]);
        break;
    case special_screen::save:
    case special_screen::save_anywhere:
        save_in_chosen_slot();
        load_npc_sprites();
        break;
    case special_screen::quit:
        play_accept_sound();
        quit_prompt();
        break;
    }
    // Numbers without a screen end here too, and their items still count as chosen.
    return {};
}

Outcome run_item(const MenuItem& item) {
    switch (item.type) {
    case MenuItemType::special_screen:
        return run_special_screen(item.sub_type);
    case MenuItemType::open_menu:
        // Stops the menu's cursor from being highlighted. The new menu is only asked for here;
        // choose_item opens it once this item's effects are done.
        menu_states.back().active = false;
        return {.menu_to_open = item.sub_type};
    case MenuItemType::text_box:
        return {.text_box = item.sub_type};
    case MenuItemType::script:
        trigger_script(item.sub_type, "menuitem", {item.handle});
        return {};
    default:
        return {};
    }
}

void apply_tag_effects(const MenuItem& item) {
    apply_tag_change(item.set_tag);
    // Runs after set_tag, so if both name the same tag, the toggle flips the value just set.
    if (item.toggle_tag >= first_free_tag)
        set_tag(item.toggle_tag, !tag_is_set(item.toggle_tag));
}

// Gives the text box asked for. The item is a copy, as its menu may close on the way.
int choose_item(MenuItem item) {
    // Noted before the action runs, as the menu may be somewhere else in the stack afterwards. A
    // handle still finds it where a slot might not.
    const int menu_handle = open_menus.back().handle;
    const Outcome outcome = run_item(item);
    if (outcome.counts_as_chosen) {
        apply_tag_effects(item);
        if (item.close_when_chosen) {
            remove_menu(find_menu_by_handle(menu_handle));
            swallow_press(control::use);
        }
    }
    // After the tag effects, so the refresh sees the tags as they now stand.
    if (outcome.party_changed)
        follow_party_changes();
    // Opened last, when the old menu is already gone if it closes on choosing.
    if (outcome.menu_to_open)
        open_menu(*outcome.menu_to_open);
    return outcome.text_box;
}

void change_volume(int step) {
    saved_music_volume = clampvalue(saved_music_volume + step, 0, max_music_volume);
    songvolumeset(saved_music_volume);
}

} // namespace

// Gives the text box to open, or 0. The cursor moves first, so a use press in the same frame
// chooses the item just reached, and cancel goes before use.
int top_menu_input() {
    if (open_menus.empty() || open_menus.back().flags.no_controls)
        return 0;
    const Menu& menu = open_menus.back();
    MenuState& state = menu_states.back();

    if (menu_cursor_input(state))
        play_cursor_sound();
    if (control_pressed(control::cancel) && !menu.flags.no_cancel) {
        cancel_top_menu();
        return 0;
    }

    // An empty menu may leave the cursor on no item at all.
    if (!is_index(state.cursor, menu_item_count))
        return 0;
    const MenuItem& item = menu.items[state.cursor];
    // A disabled item can hold the cursor but ignores every key below, the volume's left and right
    // included.
    if (!item.exists || item.disabled)
        return 0;
    if (item_opens(item, special_screen::volume)) {
        if (control_pressed(control::left))
            change_volume(-1);
        if (control_pressed(control::right))
            change_volume(1);
    }
    // Passes the item by value. The references above may be dead once the call returns, so nothing
    // may use them after it.
    return control_pressed(control::use) ? choose_item(item) : 0;
}
