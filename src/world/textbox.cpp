/*
 * Puts up text boxes and performs what follows when they are dismissed. prepare_textbox settles
 * which box or script a number leads to, fills textbox and starts the count in textbox_shown.
 * advance_textbox undoes the box's backdrop and music, applies the choice and runs the
 * after-actions, which may prepare another box. Only if none did is the conversation closed and
 * the map brought up to date.
 */
#include "world/textbox.h"

#include "engine/controls.h"
#include "engine/debug_log.h"
#include "engine/keys.h"
#include "engine/text.h"
#include "engine/ui_colors.h"
#include "gamedata/general.h"
#include "gamedata/maps.h"
#include "gamedata/play_state.h"
#include "menus/shop_front.h"
#include "rules/inventory.h"
#include "rules/party.h"
#include "rules/sounds.h"
#include "rules/tags.h"
#include "rules/text_codes.h"
#include "rules/walkabouts.h"
#include "script/instances.h"
#include "world/door_travel.h"
#include "world/encounters.h"
#include "world/map_entry.h"
#include "world/npc_activation.h"

#include <cstdlib>
#include <set>
#include <utility>

namespace {

// Tested only for equality, so it may wrap round.
unsigned boxes_shown = 0; // tells whether an after-action has put up another box

bool holds(int condition) {
    return tag_condition_holds(condition, false);
}

// A negative "instead" is the number of a script with its sign changed.
bool replaced_by_script(const TextBox& box) {
    return holds(box.conditions.if_instead) && box.conditions.instead < 0;
}

// Loads the box at the end of the "instead" chain that starts at `number`.
TextBox follow_instead_chain(int& number) {
    // Boxes already left behind, so that a circular chain ends. With 3 leading to 5 and 5 back to
    // 3, box 5 is shown and a line goes to the log. A box naming itself simply stays, without a
    // log entry.
    std::set<int> passed;
    for (;;) {
        TextBox box = text_box(number);
        const int next = box.conditions.instead;
        if (!holds(box.conditions.if_instead) || next < 0 || next == number)
            return box;
        passed.insert(number);
        if (passed.contains(next)) {
            debuglogwrite(concat("text box ", number, " leads back to text box ", next));
            return box;
        }
        number = next;
    }
}

// Takes backdrop + 1; with 0 the scripts' backdrop, if any, comes back.
void set_backdrop(int backdrop) {
    // With no backdrop up there is nothing to take down, and the load is spared.
    if (backdrop == 0 && gen[gen_word::textbox_backdrop] == 0)
        return;
    gen[gen_word::textbox_backdrop] = backdrop;
    load_backdrop();
}

void restore_music() {
    if (gmap[gmap_word::music] >= map_music::silence)
        play_map_music();
    else
        resume_interrupted_song();
}

void give_or_take_item(int item) {
    if (item > 0)
        add_inventory_items(item, 1);
    else
        remove_items(-item, 1);
}

// A positive number opens a shop, a negative one an inn, and 0 heals the party without asking.
// When inn_screen returns false, nobody is healed.
void visit_shop_or_inn(int shop) {
    if (shop > 0) {
        shop_menu(shop - 1);
        load_npc_sprites();
        return;
    }
    if (shop < 0) {
        const Page background = page_buffers[show_page];
        if (!inn_screen(-shop, background))
            return;
        fade_to_night();
    }
    heal_party_at_inn();
}

// Positive numbers add, bring in or unlock a hero; negative ones dismiss, send to reserve or lock.
// Joining comes first, so that a hero added by this box can be swapped or locked by it too.
void textbox_party_actions(const TextBoxConditions& actions) {
    if (actions.hero > 0)
        add_hero(actions.hero, find_hero_slot(empty_slot));
    else if (actions.hero < 0)
        dismiss_hero(-actions.hero);
    load_party_walkabouts();

    if (actions.swap_hero > 0)
        bring_hero_in(actions.swap_hero);
    else if (actions.swap_hero < 0)
        send_hero_to_reserve(-actions.swap_hero);

    if (actions.lock_hero != 0)
        if (const int slot = find_hero_slot(std::abs(actions.lock_hero)); slot != no_slot)
            set_hero_locked(slot, actions.lock_hero < 0);
}

// Each condition is tested just before its own action, so tags changed by an earlier action count
// for the later ones.
void perform_after_actions(const TextBoxConditions& actions) {
    if (holds(actions.if_money))
        add_gold(actions.money);
    if (holds(actions.if_battle) && fight_battle(actions.formation))
        needf = 1;
    if (holds(actions.if_item))
        give_or_take_item(actions.item);
    if (holds(actions.if_shop))
        visit_shop_or_inn(actions.shop);
    if (holds(actions.if_heroes))
        textbox_party_actions(actions);
    if (holds(actions.if_door))
        take_door(actions.door);
    if (!holds(actions.if_after))
        return;
    // A script does not count as another box, so after starting one the present box still closes.
    if (actions.after >= 0)
        prepare_textbox(actions.after);
    else
        trigger_script(-actions.after, "textbox");
}

// Tags are updated first because the steps after them depend on tags, and visibility before
// end_conversation, which turns back only an NPC still shown. The final polling and clearing keep
// the dismissing key press from acting on the map as well.
void close_textbox() {
    update_automatic_tags();
    load_party_walkabouts();
    refresh_npc_visibility();
    end_conversation();
    textbox_shown = 0;
    keypoll();
    controlsclear();
}

} // namespace

bool prepare_textbox(int number) {
    // Even when a script stands in for the new box, the one on show gives up its backdrop, and its
    // cursor goes back to the first choice.
    choice_cursor = 0;
    // number is changed along the chain, so textbox_number names the box reached and not the one
    // asked for.
    TextBox box = follow_instead_chain(number);
    textbox_number = number;
    if (replaced_by_script(box)) {
        set_backdrop(0);
        trigger_script(-box.conditions.instead, "instead");
        // Lets the NPC go directly, without the turning back that end_conversation would do.
        talking_npc = no_npc;
        return false;
    }

    for (std::string& line : box.lines)
        line = expand_text_codes(line, textbox_line_length);
    // The stored style is one below the style drawn, hence the 1 added before the check. An
    // invalid style falls back to 0.
    if (!indexcheck(box.extras.style + 1, box_style::count, "text box style"))
        box.extras.style = 0;
    if (holds(box.conditions.if_tags)) {
        apply_tag_change(box.conditions.tag1);
        apply_tag_change(box.conditions.tag2);
    }
    set_backdrop(maxvalue(box.extras.backdrop, 0));
    // Songs are stored one above their number, and 0 leaves the music as it is. The current song
    // must be noted before the new one replaces it.
    if (box.extras.music > 0) {
        song_to_resume = current_song;
        play_song_if_new(box.extras.music - 1);
    }

    textbox = std::move(box);
    textbox_shown = textbox_line_count;
    ++boxes_shown;
    return true;
}

void advance_textbox() {
    if (textbox_shown == 0)
        return;
    if (textbox.extras.backdrop > 0)
        set_backdrop(0);
    // Comes before the after-actions, so that their conditions can depend on the choice just made.
    if (has_bit(textbox.flags, textbox_flag::choice))
        apply_tag_change(textbox.choice_tags[choice_cursor]);
    if (has_bit(textbox.flags, textbox_flag::restores_music))
        restore_music();

    // Within a chain of boxes nothing is tidied up until the last one closes.
    const unsigned this_box = boxes_shown;
    // A copy, because an after-action that prepares another box overwrites textbox.
    const TextBoxConditions actions = textbox.conditions;
    perform_after_actions(actions);
    if (boxes_shown == this_box)
        close_textbox();
}
