// Commands that open a full screen, cover the map or advance the text box.
#include "commands/argument_checks.h"
#include "commands/families.h"
#include "gamedata/general.h"
#include "gamedata/global_texts.h"
#include "gamedata/maps.h"
#include "menus/screens.h"
#include "menus/shop_front.h"
#include "rules/walkabouts.h"
#include "world/textbox.h"

namespace {

// Takes the backdrop's number plus one, so that 0 can mean no backdrop, which is what
// remove_backdrop passes. load_backdrop gets no argument, so the word must be stored before the
// call.
void set_script_backdrop(int backdrop_plus_one) {
    gen[gen_word::script_backdrop] = backdrop_plus_one;
    load_backdrop();
}

void cover_with_backdrop(int backdrop) {
    // The clamp is applied after adding one. With 10 backdrops, 12 becomes 13 and then 10, which
    // is the last backdrop, number 9; -1 or anything below becomes 0 and uncovers the map.
    set_script_backdrop(clampvalue(backdrop + 1, 0, gen[gen_word::backdrop_count]));
}

void open_shop(int shop) {
    if (!in_range(shop, 0, gen[gen_word::last_shop]))
        return;
    shop_menu(shop);
    // This has to come after shop_menu returns, for the same reason as after the slot screen.
    load_npc_sprites();
}

void rename_hero_by_slot(int slot) {
    // The slot is a plain int here, so it is checked before slot_occupied may look at it; the
    // order of the two conditions matters.
    if (check_hero_slot(slot, "rename hero by slot") && slot_occupied(slot))
        name_hero_screen(slot);
}

// The screen is a template argument, so each instance is a function of the slot alone and can
// stand in the command table.
template <void (*screen)(int slot)>
void open_on_hero(Index<active_party_size> slot) {
    if (slot_occupied(slot))
        screen(slot);
}

// The box is not shown from here: its number is left as a request for the frame loop. A result of
// 0 leaves a request made earlier untouched.
void open_items_screen() {
    if (const int box = item_screen(); box != 0)
        script_requests.text_box = box;
}

} // namespace

const CommandFamily screen_commands{
    {Command::cover_with_backdrop, cover_with_backdrop},
    {Command::remove_backdrop, [] { set_script_backdrop(0); }},
    {Command::advance_box, advance_textbox},
    {Command::open_shop, open_shop},
    {Command::choose_hero, [] { return pick_hero(globaltext(text_id::which_hero), true); }},
    {Command::rename_hero_by_slot, rename_hero_by_slot},
    {Command::open_status_screen, open_on_hero<status_screen>},
    {Command::open_spells_screen, open_on_hero<spell_screen>},
    {Command::open_equip_screen, open_on_hero<equip_screen>},
    {Command::open_minimap, [] { minimap_screen(trail_x[leader], trail_y[leader]); }},
    {Command::open_items_screen, open_items_screen},
    {Command::open_order_screen, [] { team_screen(TeamMode::order); }},
    {Command::open_team_screen, [] { team_screen(TeamMode::team); }},
};
